/*
 * Writes a setting's default through an untyped field pointer; the target's kind picks both the
 * member that is read and the way it is stored.
 */
#include "shell/SettingRow.h"

#include <cstdio>
#include <cstring>

#include "base/EncodedText.h"

void putDefault(const SettingDefault& value, ValueTarget target) {
  switch (target.kind) {
    case ValueTarget::Kind::Integer:
      // 4 bytes, as the store writes them: int and packed-colour fields alike.
      std::memcpy(target.field, &value.integer, sizeof value.integer);
      return;
    case ValueTarget::Kind::Float:
      *static_cast<float*>(target.field) = value.real;
      return;
    case ValueTarget::Kind::Text: {
      EncodedText text(value.packedText);
      // Keeps at most capacity − 1 characters and a terminating zero: a capacity of 32 holds 31.
      std::snprintf(static_cast<char*>(target.field), static_cast<std::size_t>(target.capacity), "%s", text.text());
      return;
    }
    case ValueTarget::Kind::None:
      return;
  }
}
