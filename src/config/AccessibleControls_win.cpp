// The dialog's accessible objects (AccessibleControls.h): each described
// control keeps, as a window subclass, what it reports, and answers
// WM_GETOBJECT for its client area with the system's standard object wrapped
// in one that replaces the name, value or role. oleacc and oleaut32 are
// delay-loaded: they load when a screen reader (or a test) first asks.
#include <windows.h>
#include <commctrl.h>
#include <oleacc.h>

#include <cstdio>
#include <string>

#include "base/ProductTexts.h"
#include "base/TextPlaces.h"
#include "config/AccessibleControls.h"

namespace {

// What one control reports in place of the system's answers.
struct Description {
  int readOutId = 0;                      // a slider: its read-out's id
  const std::uint32_t* colour = nullptr;  // a swatch: the colour it shows
  bool isList = false;                    // a drop-down list: its value is the entry it shows
};

constexpr UINT_PTR kSubclassId = 0x0A11;

std::wstring wideText(const std::string& text) {
  if (text.empty()) return {};
  const int length = MultiByteToWideChar(CP_ACP, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
  std::wstring wide(static_cast<std::size_t>(length > 0 ? length : 0), L'\0');
  if (length > 0) MultiByteToWideChar(CP_ACP, 0, text.data(), static_cast<int>(text.size()), wide.data(), length);
  return wide;
}

std::wstring windowTextOf(HWND window) {
  const int length = window ? GetWindowTextLengthW(window) : 0;
  if (length <= 0) return {};
  std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
  text.resize(static_cast<std::size_t>(GetWindowTextW(window, text.data(), length + 1)));
  return text;
}

// A label's text as it reads: "&&" is one "&", a single "&" marks the access key and is dropped.
std::wstring withoutAccessKey(const std::wstring& label) {
  std::wstring text;
  for (std::size_t i = 0; i < label.size(); ++i) {
    if (label[i] == L'&' && i + 1 < label.size()) ++i;
    text += label[i];
  }
  return text;
}

// The label before the control in the tab order: the previous sibling, when it is a static text.
std::wstring labelTextBefore(HWND control) {
  HWND previous = GetWindow(control, GW_HWNDPREV);
  wchar_t className[16] = {};
  if (!previous || !GetClassNameW(previous, className, 16) || lstrcmpiW(className, L"Static") != 0) return {};
  return withoutAccessKey(windowTextOf(previous));
}

std::wstring colourText(std::uint32_t colour) {
  const std::string text = fillPlaces(plainText(texts::kSwatchColourValueFormat),
                                     {std::to_string(colour & 0xFF), std::to_string((colour >> 8) & 0xFF),
                                      std::to_string((colour >> 16) & 0xFF)});
  return wideText(text.c_str());
}

bool isSelf(const VARIANT& child) { return child.vt == VT_I4 && child.lVal == CHILDID_SELF; }

// The system's object for the control with the described answers put in.
class DescribedAccessible final : public IAccessible {
 public:
  DescribedAccessible(IAccessible* standard, HWND control, const Description& description)
      : standard_(standard), control_(control), description_(description) {}

  // IUnknown: this object is the IAccessible (and IDispatch); other interfaces are the system object's.
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID id, void** object) override {
    if (!object) return E_POINTER;
    if (IsEqualIID(id, __uuidof(IUnknown)) || IsEqualIID(id, __uuidof(IDispatch)) || IsEqualIID(id, __uuidof(IAccessible))) {
      *object = static_cast<IAccessible*>(this);
      AddRef();
      return S_OK;
    }
    return standard_->QueryInterface(id, object);
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return static_cast<ULONG>(InterlockedIncrement(&references_)); }
  ULONG STDMETHODCALLTYPE Release() override {
    const LONG left = InterlockedDecrement(&references_);
    if (left == 0) {
      standard_->Release();
      delete this;
    }
    return static_cast<ULONG>(left);
  }

  // IDispatch, the system object's.
  HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override { return standard_->GetTypeInfoCount(count); }
  HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT index, LCID locale, ITypeInfo** info) override {
    return standard_->GetTypeInfo(index, locale, info);
  }
  HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID id, LPOLESTR* names, UINT count, LCID locale, DISPID* ids) override {
    return standard_->GetIDsOfNames(id, names, count, locale, ids);
  }
  HRESULT STDMETHODCALLTYPE Invoke(DISPID member, REFIID id, LCID locale, WORD flags, DISPPARAMS* parameters,
                                   VARIANT* result, EXCEPINFO* exception, UINT* argument) override {
    return standard_->Invoke(member, id, locale, flags, parameters, result, exception, argument);
  }

  // The answers this object replaces.
  HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override {
    // NOTE: Wine's standard objects name a list by its entry and a track bar not at all; the
    // label rule Windows applies is applied here for every described control.
    if (!isSelf(child)) return standard_->get_accName(child, name);
    return answer(labelTextBefore(control_), name);
  }
  HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* value) override {
    if (!isSelf(child)) return standard_->get_accValue(child, value);
    if (description_.colour) return answer(colourText(*description_.colour), value);
    if (description_.readOutId)
      return answer(windowTextOf(GetDlgItem(GetParent(control_), description_.readOutId)), value);
    if (description_.isList) return answer(windowTextOf(control_), value);
    return standard_->get_accValue(child, value);
  }
  HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override {
    if (!isSelf(child) || !description_.colour) return standard_->get_accRole(child, role);
    if (!role) return E_INVALIDARG;
    role->vt = VT_I4;
    role->lVal = ROLE_SYSTEM_PUSHBUTTON;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* action) override {
    return standard_->get_accDefaultAction(child, action);
  }

  // The rest, the system object's.
  HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override { return standard_->get_accParent(parent); }
  HRESULT STDMETHODCALLTYPE get_accChildCount(long* count) override { return standard_->get_accChildCount(count); }
  HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** object) override {
    return standard_->get_accChild(child, object);
  }
  HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* text) override {
    return standard_->get_accDescription(child, text);
  }
  HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override {
    return standard_->get_accState(child, state);
  }
  HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT child, BSTR* help) override { return standard_->get_accHelp(child, help); }
  HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* file, VARIANT child, long* topic) override {
    return standard_->get_accHelpTopic(file, child, topic);
  }
  HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) override {
    return standard_->get_accKeyboardShortcut(child, shortcut);
  }
  HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* child) override { return standard_->get_accFocus(child); }
  HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* children) override {
    return standard_->get_accSelection(children);
  }
  HRESULT STDMETHODCALLTYPE accSelect(long flags, VARIANT child) override { return standard_->accSelect(flags, child); }
  HRESULT STDMETHODCALLTYPE accLocation(long* left, long* top, long* width, long* height, VARIANT child) override {
    return standard_->accLocation(left, top, width, height, child);
  }
  HRESULT STDMETHODCALLTYPE accNavigate(long direction, VARIANT start, VARIANT* end) override {
    return standard_->accNavigate(direction, start, end);
  }
  HRESULT STDMETHODCALLTYPE accHitTest(long left, long top, VARIANT* child) override {
    return standard_->accHitTest(left, top, child);
  }
  HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override { return standard_->accDoDefaultAction(child); }
  HRESULT STDMETHODCALLTYPE put_accName(VARIANT child, BSTR name) override { return standard_->put_accName(child, name); }
  HRESULT STDMETHODCALLTYPE put_accValue(VARIANT child, BSTR value) override {
    return standard_->put_accValue(child, value);
  }

 private:
  static HRESULT answer(const std::wstring& text, BSTR* out) {
    if (!out) return E_INVALIDARG;
    *out = SysAllocString(text.c_str());
    return *out ? S_OK : E_OUTOFMEMORY;
  }

  LONG references_ = 1;
  IAccessible* standard_;
  HWND control_;
  Description description_;
};

LRESULT CALLBACK describedControlProcedure(HWND control, UINT message, WPARAM w, LPARAM l, UINT_PTR,
                                           DWORD_PTR data) {
  const auto* description = reinterpret_cast<const Description*>(data);
  if (message == WM_GETOBJECT && static_cast<LONG>(l) == OBJID_CLIENT) {
    IAccessible* standard = nullptr;
    if (SUCCEEDED(CreateStdAccessibleObject(control, OBJID_CLIENT, __uuidof(IAccessible), reinterpret_cast<void**>(&standard))) &&
        standard) {
      auto* described = new DescribedAccessible(standard, control, *description);
      const LRESULT result = LresultFromObject(__uuidof(IAccessible), w, described);
      described->Release();  // the result holds its own reference
      return result;
    }
  }
  if (message == WM_NCDESTROY) {
    RemoveWindowSubclass(control, describedControlProcedure, kSubclassId);
    delete description;
  }
  return DefSubclassProc(control, message, w, l);
}

void describe(HWND page, int id, const Description& description) {
  HWND control = GetDlgItem(page, id);
  DWORD_PTR existing = 0;
  if (!control || GetWindowSubclass(control, describedControlProcedure, kSubclassId, &existing)) return;  // once
  auto* kept = new Description(description);
  if (!SetWindowSubclass(control, describedControlProcedure, kSubclassId, reinterpret_cast<DWORD_PTR>(kept)))
    delete kept;
}

}  // namespace

void describeSlider(WindowHandle page, int trackBarId, int readOutId) {
  Description description;
  description.readOutId = readOutId;
  describe(page, trackBarId, description);
}

void describeList(WindowHandle page, int listId) {
  Description description;
  description.isList = true;
  describe(page, listId, description);
}

void describeSwatch(WindowHandle page, int swatchId, const std::uint32_t* colour) {
  Description description;
  description.colour = colour;
  describe(page, swatchId, description);
}
