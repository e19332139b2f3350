/*
 * Runs runEntrySequence against a recording platform and compares the exact list of steps for each
 * run mode, and for an effect that cannot be created. The platform's methods and the effect's
 * destructor add to one shared list, so their order relative to each other shows. Each case must
 * empty that list before it starts.
 */
#include "app/EntrySequence.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/ResultCode.h"
#include "shell/RunState.h"
#include "TestServices.h"
#include "shell/SaverFramework.h"

namespace {
std::vector<std::string> events;

// An effect that notes its destruction, to see when and how it goes.
class NotingEffect : public SaverFramework {
 public:
  explicit NotingEffect(const SaverServices& services) : SaverFramework(services) {}
  ~NotingEffect() override { events.push_back("destroyed"); }
};

// Records every step the sequence asks of the platform, with the window it got.
class RecordingPlatform : public EntryPlatform {
 public:
  bool canCreate = true;
  // Not an owner: the sequence holds the unique_ptr, so this dangles once "destroyed" is noted.
  SaverFramework* created = nullptr;
  TestServices services;
  RunState run;

  std::unique_ptr<SaverFramework> createEffect() override {
    events.push_back("create");
    if (!canCreate) return nullptr;
    auto effect = std::make_unique<NotingEffect>(services.saver());
    created = effect.get();
    return effect;
  }
  void reportCreationFailure(WindowHandle owner) override { note("report", owner); }
  void changePassword(WindowHandle owner) override { note("password", owner); }
  void configure(WindowHandle owner) override { note("configure", owner); }
  void runSaver(SaverFramework& saver, WindowHandle parent, int showCommand) override {
    EXPECT_EQ(&saver, created);
    note("run", parent);
    // Extends the entry note() has just pushed, giving for example "run 1234 active show 5".
    events.back() += " show " + std::to_string(showCommand);
  }

 private:
  void note(const char* step, WindowHandle window) {
    // The effect object is the run's activeSaver, and has the run as its
    // runState, for every step after its creation.
    const bool active = run.activeSaver != nullptr && run.activeSaver == created && created->runState == &run;
    events.push_back(std::string(step) + " " + std::to_string(reinterpret_cast<std::intptr_t>(window)) +
                     (active ? " active" : ""));
  }
};

WindowHandle window(std::intptr_t value) { return reinterpret_cast<WindowHandle>(value); }
}  // namespace

TEST(EntrySequence, EachRunModeServesItsPartBetweenCreationAndDestruction) {
  const struct {
    int mode;
    std::intptr_t parent;
    std::vector<std::string> expected;
  } cases[] = {
      {Configure, 0, {"create", "configure 0 active", "destroyed"}},
      {Configure, 5678, {"create", "configure 5678 active", "destroyed"}},
      {ChangePassword, 42, {"create", "password 42 active", "destroyed"}},
      {Preview, 1234, {"create", "run 1234 active show 5", "destroyed"}},
      {FullScreen, 0, {"create", "run 0 active show 5", "destroyed"}},
      {0, 0, {"create", "destroyed"}},  // not a run mode: nothing but the object's life
  };
  for (const auto& c : cases) {
    events.clear();
    RecordingPlatform platform;
    // Set on the platform's own run, the same object the sequence gets, because note() looks there
    // for activeSaver.
    platform.run.runMode = c.mode;
    EXPECT_EQ(runEntrySequence(platform.run, window(c.parent), 5, platform), 0) << "mode " << c.mode;
    EXPECT_EQ(events, c.expected) << "mode " << c.mode;
    // The effect is gone by now, so a pointer left here would dangle.
    EXPECT_EQ(platform.run.activeSaver, nullptr);
  }
}

TEST(EntrySequence, CreationFailureReportsAndEndsWithOutOfMemory) {
  for (int mode : {Configure, ChangePassword, Preview, FullScreen}) {
    events.clear();
    RecordingPlatform platform;
    platform.canCreate = false;
    platform.run.runMode = mode;
    EXPECT_EQ(runEntrySequence(platform.run, window(99), 1, platform), kResultOutOfMemory);
    // No "destroyed" may follow, since no effect ever existed, and the report carries the caller's
    // window.
    EXPECT_EQ(events, (std::vector<std::string>{"create", "report 99"})) << "mode " << mode;
    EXPECT_EQ(platform.run.activeSaver, nullptr);
  }
  // Compared unsigned because the value has its top bit set and is negative as a signed 32-bit
  // result.
  EXPECT_EQ(static_cast<std::uint32_t>(kResultOutOfMemory), 0x8007000Eu);
}
