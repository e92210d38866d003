// Game actions frame by frame: which phase call each action gets in which frame, and when the
// composite running them is removed from its node. Frame 0 is the first step after the action
// was run on the node; "before" is the run itself, between frames.
#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/actions/DelayTime.h"
#include "engine/base/Value.h"
#include "engine/core/Director.h"
#include "engine/scene/Node.h"
#include "foundation/actions/ExtraAction.h"
#include "foundation/actions/GameDelayTime.h"
#include "foundation/actions/GameParallel.h"
#include "foundation/actions/GameRepeat.h"
#include "foundation/actions/GameSequence.h"
#include "support/EngineFixture.h"

namespace {

using nembrisk::ExtraAction;
using nembrisk::GameAction;
using nembrisk::GameDelayTime;
using nembrisk::GameParallel;
using nembrisk::GameRepeat;
using nembrisk::GameSequence;
using Trace = std::vector<std::string>;

long frameNow() { return static_cast<long>(engine::Director::getInstance().getTotalFrames()); }

class Probe;

// What the probes did, one line per event: "F<frame> <probe> <event>".
struct Recorder {
    long firstFrame = 0;
    Trace lines;
    std::map<std::string, Probe*> probes;  // not retained: the actions running them hold them

    void add(const std::string& what)
    {
        const long frame = frameNow() - firstFrame;
        // Appended piece by piece: GCC 12 at -O3 takes `"F" + text` for an overlapping copy.
        std::string line = frame < 0 ? std::string("before") : std::string(1, 'F').append(std::to_string(frame));
        line.append(1, ' ').append(what);
        lines.push_back(std::move(line));
    }
};

// A game action that writes down its starts, phase calls and stops, and sets itself done in its
// `finishOnCall`-th phase call since its latest start (0: only when told to from outside). Its
// copy is named a', its reverse ~a.
class Probe : public GameAction {
public:
    static Probe* create(const std::string& name, int finishOnCall, Recorder& recorder)
    {
        auto* probe = engine::createAutoreleased<Probe>();
        probe->name_ = name;
        probe->finishOnCall_ = finishOnCall;
        probe->recorder_ = &recorder;
        recorder.probes[name] = probe;
        return probe;
    }

    void startWithTarget(engine::Node* target) override
    {
        recorder_->add(name_ + " start");
        GameAction::startWithTarget(target);
        calls_ = 0;
    }
    void update(float phase) override
    {
        recorder_->add(name_ + (phase == kPhaseBegin ? " 0" : phase == kPhaseRunning ? " 0.5" : " 1"));
        if (++calls_ == finishOnCall_) _done = true;
        if (calls_ == clearsNodeOnCall) target_->stopAllActions();
    }
    void stop() override
    {
        recorder_->add(name_ + " stop");
        GameAction::stop();
    }
    Probe* clone() const override { return create(name_ + "'", finishOnCall_, *recorder_); }
    Probe* reverse() const override { return create("~" + name_, finishOnCall_, *recorder_); }

    // Finishing decided by a call-back between frames.
    void finishNow() { _done = true; }

    // Its phase call of this number stops every action of its node, as a call-back ending a
    // scene's flow may.
    int clearsNodeOnCall = 0;

private:
    std::string name_;
    int finishOnCall_ = 0;
    int calls_ = 0;
    Recorder* recorder_ = nullptr;
};

// A game action that leaves copying and reversing to the base classes.
class PlainGameAction : public GameAction {
public:
    void update(float) override {}
};

engine::Array* arrayOf(std::initializer_list<engine::Ref*> objects)
{
    engine::Array* array = engine::Array::create();
    for (engine::Ref* object : objects) array->addObject(object);
    return array;
}

class GameActionsTest : public enginetest::StageTest {
protected:
    // Runs `action` on the node and steps `frames` frames, noting the frame in which the node has
    // no action left.
    void runFrames(engine::Action* action, int frames, const char* finishFromOutside = nullptr, int outsideAfter = 0)
    {
        recorder.firstFrame = frameNow() + 1;  // the counter moves on as a frame starts
        node->runAction(action);
        bool removed = false;
        for (int frame = 0; frame < frames; ++frame) {
            if (finishFromOutside && frame == outsideAfter) recorder.probes.at(finishFromOutside)->finishNow();
            step();
            if (!removed && node->numberOfRunningActions() == 0) {
                recorder.add("removed");
                removed = true;
            }
        }
    }

    Probe* probe(const std::string& name, int finishOnCall = 0) { return Probe::create(name, finishOnCall, recorder); }

    Recorder recorder;
};

// ---- runs traced frame by frame -------------------------------------------------

struct TraceCase {
    std::string name;
    std::function<engine::Action*(Recorder&)> build;
    Trace expected;
    const char* finishFromOutside = nullptr;  // this probe is set done between frames...
    int outsideAfter = 0;                     // ...after this many frames
    int frames = 12;
};

void PrintTo(const TraceCase& c, std::ostream* os) { *os << c.name; }

class GameActionTrace : public GameActionsTest, public ::testing::WithParamInterface<TraceCase> {};

TEST_P(GameActionTrace, CallsLandOnTheirFrames)
{
    runFrames(GetParam().build(recorder), GetParam().frames, GetParam().finishFromOutside, GetParam().outsideAfter);
    EXPECT_EQ(recorder.lines, GetParam().expected);
}

Probe* p(Recorder& r, const std::string& name, int finishOnCall) { return Probe::create(name, finishOnCall, r); }

std::string caseName(const ::testing::TestParamInfo<TraceCase>& info) { return info.param.name; }

// The finishing call of a one-action sequence, then the ExtraAction finishing at its begin call,
// then one more frame for the sequence to see that.
const Trace kOneActionSequence = {"F0 a start", "F0 a 0", "F1 a 0.5", "F2 a 1", "F2 a stop", "F3 removed"};

// The second begins in the frame in which the first gets its finishing call and stop. Removing
// the sequence stops its current action once more.
const Trace kTwoActionSequence = {"F0 a start", "F0 a 0",   "F1 a 0.5",  "F2 a 1",    "F2 a stop",
                                  "F2 b start", "F2 b 0",   "F3 b 0.5",  "F4 b 0.5",  "F5 b 1",
                                  "F5 b stop",  "F5 b stop", "F5 removed"};

// ((a then b) then c) then d: each nesting level sees its inner sequence done one frame later and
// gives it a finishing call of its own, which reaches that sequence's last action again.
const Trace kFourFoldedFromTheLeft = {
    "F0 a start", "F0 a 0",
    "F1 a 1", "F1 a stop", "F1 b start", "F1 b 0",
    "F2 b 1", "F2 b stop",
    "F3 b 1", "F3 b stop", "F3 b stop", "F3 c start", "F3 c 0",
    "F4 c 1", "F4 c stop",
    "F5 c 1", "F5 c stop", "F5 c stop", "F5 d start", "F5 d 0",
    "F6 d 1", "F6 d stop", "F6 d stop", "F6 removed"};

INSTANTIATE_TEST_SUITE_P(Sequence, GameActionTrace, ::testing::Values(
    TraceCase{"OneAction", [](Recorder& r) { return GameSequence::create(p(r, "a", 2), nullptr); }, kOneActionSequence},
    TraceCase{"OneActionFromArray", [](Recorder& r) { return GameSequence::create(arrayOf({p(r, "a", 2)})); },
              kOneActionSequence},
    TraceCase{"TwoActions", [](Recorder& r) { return GameSequence::create(p(r, "a", 2), p(r, "b", 3), nullptr); },
              kTwoActionSequence},
    TraceCase{"TwoActionsFromArray",
              [](Recorder& r) { return GameSequence::create(arrayOf({p(r, "a", 2), p(r, "b", 3)})); },
              kTwoActionSequence},
    TraceCase{"FourFoldedFromTheLeft",
              [](Recorder& r) {
                  return GameSequence::create(p(r, "a", 1), p(r, "b", 1), p(r, "c", 1), p(r, "d", 1), nullptr);
              },
              kFourFoldedFromTheLeft},
    TraceCase{"FourFromArrayFoldedFromTheLeft",
              [](Recorder& r) {
                  return GameSequence::create(arrayOf({p(r, "a", 1), p(r, "b", 1), p(r, "c", 1), p(r, "d", 1)}));
              },
              kFourFoldedFromTheLeft},
    // Done set between frames 2 and 3: seen in frame 3, with exactly one finishing call.
    TraceCase{"FirstFinishedFromOutside",
              [](Recorder& r) { return GameSequence::createWithTwoActions(p(r, "a", 0), p(r, "b", 1)); },
              {"F0 a start", "F0 a 0", "F1 a 0.5", "F2 a 0.5", "F3 a 1", "F3 a stop", "F3 b start", "F3 b 0",
               "F4 b 1", "F4 b stop", "F4 b stop", "F4 removed"},
              "a", 3}),
    caseName);

// The first gets exactly one finishing call and stop however long the second runs; the parallel
// is done in the frame the second is seen done, and removing it stops both.
const Trace kFirstLongBeforeSecond = {"F0 a start", "F0 b start", "F0 a 0",   "F0 b 0",   "F1 a 0.5",
                                      "F1 b 0.5",   "F2 a 1",     "F2 a stop", "F2 b 0.5", "F3 b 0.5",
                                      "F4 b 0.5",   "F5 b 0.5",   "F5 a stop", "F5 b stop", "F5 removed"};

INSTANTIATE_TEST_SUITE_P(Parallel, GameActionTrace, ::testing::Values(
    TraceCase{"FirstFinishesLongBeforeSecond",
              [](Recorder& r) { return GameParallel::create(p(r, "a", 2), p(r, "b", 6), nullptr); },
              kFirstLongBeforeSecond},
    TraceCase{"FirstFinishesLongBeforeSecondFromArray",
              [](Recorder& r) { return GameParallel::create(arrayOf({p(r, "a", 2), p(r, "b", 6)})); },
              kFirstLongBeforeSecond},
    // (a with b) with c: c starts first, beside the inner parallel.
    TraceCase{"ThreeFoldedFromTheLeft",
              [](Recorder& r) { return GameParallel::create(p(r, "a", 1), p(r, "b", 1), p(r, "c", 1), nullptr); },
              {"F0 c start", "F0 a start", "F0 b start", "F0 a 0", "F0 b 0", "F0 c 0", "F1 a 1", "F1 a stop",
               "F1 b 1", "F1 b stop", "F1 c 1", "F1 c stop", "F1 a stop", "F1 b stop", "F1 c stop", "F1 removed"}},
    // However early the second is done, the parallel waits for the first.
    TraceCase{"SecondFinishesLongBeforeFirst",
              [](Recorder& r) { return GameParallel::create(p(r, "a", 4), p(r, "b", 1), nullptr); },
              {"F0 a start", "F0 b start", "F0 a 0", "F0 b 0", "F1 a 0.5", "F1 b 1", "F1 b stop", "F2 a 0.5",
               "F3 a 0.5", "F3 a stop", "F3 b stop", "F3 removed"}},
    // The ExtraAction beside it is done at once; a is seen done in the call that finishes it.
    TraceCase{"OneActionBesideAnExtraAction",
              [](Recorder& r) { return GameParallel::create(p(r, "a", 2), nullptr); },
              {"F0 a start", "F0 a 0", "F1 a 0.5", "F1 a stop", "F1 removed"}}),
    caseName);

INSTANTIATE_TEST_SUITE_P(Repeat, GameActionTrace, ::testing::Values(
    // Started again in each frame it is seen done, with no finishing call or stop in between;
    // done in the frame after the third start.
    TraceCase{"ThreeRunsOfAnActionDoneAtItsBegin", [](Recorder& r) { return GameRepeat::create(p(r, "a", 1), 3); },
              {"F0 a start", "F0 a 0", "F1 a start", "F1 a 0", "F2 a start", "F2 a 0", "F3 a stop", "F3 removed"}},
    TraceCase{"ThreeRunsOfATwoCallAction", [](Recorder& r) { return GameRepeat::create(p(r, "a", 2), 3); },
              {"F0 a start", "F0 a 0", "F1 a 0.5", "F2 a start", "F2 a 0", "F3 a 0.5", "F4 a start", "F4 a 0",
               "F5 a 0.5", "F6 a stop", "F6 removed"}},
    // The outer repeat starts the inner one again, which then runs its count afresh.
    TraceCase{"TwoRunsOfATwoRunRepeat",
              [](Recorder& r) { return GameRepeat::create(GameRepeat::create(p(r, "a", 1), 2), 2); },
              {"F0 a start", "F0 a 0", "F1 a start", "F1 a 0", "F3 a start", "F3 a 0", "F4 a start", "F4 a 0",
               "F6 a stop", "F6 removed"}}),
    caseName);

Probe* clearsNodeOnCall(int call, Probe* probe)
{
    probe->clearsNodeOnCall = call;
    return probe;
}

// Stopped from inside a child's phase call, a composite starts and calls nothing more.
INSTANTIATE_TEST_SUITE_P(StoppedByAChild, GameActionTrace, ::testing::Values(
    TraceCase{"SequenceInAFinishingCall",
              [](Recorder& r) { return GameSequence::create(clearsNodeOnCall(2, p(r, "a", 1)), p(r, "b", 1), nullptr); },
              {"F0 a start", "F0 a 0", "F1 a 1", "F1 a stop", "F1 removed"}},
    TraceCase{"ParallelInAFinishingCall",
              [](Recorder& r) { return GameParallel::create(clearsNodeOnCall(2, p(r, "a", 1)), p(r, "b", 2), nullptr); },
              {"F0 a start", "F0 b start", "F0 a 0", "F0 b 0", "F1 a 1", "F1 a stop", "F1 b stop", "F1 removed"}},
    TraceCase{"ParallelInARunningCall",
              [](Recorder& r) { return GameParallel::create(clearsNodeOnCall(2, p(r, "a", 0)), p(r, "b", 0), nullptr); },
              {"F0 a start", "F0 b start", "F0 a 0", "F0 b 0", "F1 a 0.5", "F1 a stop", "F1 b stop", "F1 removed"}},
    // b was started beside a, so it is stopped with it, but it never begins.
    TraceCase{"ParallelInTheFirstsBeginCall",
              [](Recorder& r) { return GameParallel::create(clearsNodeOnCall(1, p(r, "a", 0)), p(r, "b", 0), nullptr); },
              {"F0 a start", "F0 b start", "F0 a 0", "F0 a stop", "F0 b stop", "F0 removed"}},
    TraceCase{"SequenceInTheFirstsBeginCall",
              [](Recorder& r) { return GameSequence::create(clearsNodeOnCall(1, p(r, "a", 0)), p(r, "b", 0), nullptr); },
              {"F0 a start", "F0 a 0", "F0 a stop", "F0 removed"}},
    // The stop reaches the action that is running, b, and not a again.
    TraceCase{"SequenceInTheSecondsBeginCall",
              [](Recorder& r) { return GameSequence::create(p(r, "a", 1), clearsNodeOnCall(1, p(r, "b", 0)), nullptr); },
              {"F0 a start", "F0 a 0", "F1 a 1", "F1 a stop", "F1 b start", "F1 b 0", "F1 b stop", "F1 removed"}},
    TraceCase{"RepeatInItsActionsBeginCall",
              [](Recorder& r) { return GameRepeat::create(clearsNodeOnCall(1, p(r, "a", 0)), 3); },
              {"F0 a start", "F0 a 0", "F0 a stop", "F0 removed"}},
    // Nested: the outer sequence's stop reaches the parallel it is running, whose second child
    // then never begins.
    TraceCase{"ParallelInASequenceInTheFirstsBeginCall",
              [](Recorder& r) {
                  return GameSequence::create(
                      GameParallel::create(clearsNodeOnCall(1, p(r, "a", 0)), p(r, "b", 0), nullptr), p(r, "c", 0),
                      nullptr);
              },
              {"F0 a start", "F0 b start", "F0 a 0", "F0 a stop", "F0 b stop", "F0 removed"}}),
    caseName);

INSTANTIATE_TEST_SUITE_P(Alone, GameActionTrace, ::testing::Values(
    // Done in its own running call: removed in that frame without a finishing call.
    TraceCase{"FinishingInItsRunningCall", [](Recorder& r) { return p(r, "a", 3); },
              {"before a start", "F0 a 0", "F1 a 0.5", "F2 a 0.5", "F2 a stop", "F2 removed"}},
    // Done set between frames: one more call, the finishing one, before it is removed.
    TraceCase{"FinishedFromOutside", [](Recorder& r) { return p(r, "a", 0); },
              {"before a start", "F0 a 0", "F1 a 0.5", "F2 a 1", "F2 a stop", "F2 removed"}, "a", 2},
    TraceCase{"ExtraActionNeverFinishes", [](Recorder&) { return ExtraAction::create(); }, {}, nullptr, 0, 100}),
    caseName);

TEST_F(GameActionsTest, RepeatWithoutACountNeverFinishes)
{
    runFrames(GameRepeat::create(probe("a", 1), 0), 100);
    EXPECT_EQ(std::count(recorder.lines.begin(), recorder.lines.end(), "F99 a start"), 1);
    EXPECT_EQ(recorder.lines.size(), 200u);  // a start and a 0 in each frame, never removed
    EXPECT_EQ(node->numberOfRunningActions(), 1u);
}

// ---- stopping -------------------------------------------------------------------

struct StopCase {
    std::string name;
    std::function<engine::Action*(Recorder&)> build;
    Trace stops;  // what stopping it in frame 1 stops
};

void PrintTo(const StopCase& c, std::ostream* os) { *os << c.name; }

class GameActionStop : public GameActionsTest, public ::testing::WithParamInterface<StopCase> {};

TEST_P(GameActionStop, StoppingACompositeStopsWhatItRuns)
{
    runFrames(GetParam().build(recorder), 2);
    recorder.lines.clear();
    node->stopAllActions();
    EXPECT_EQ(recorder.lines, GetParam().stops);
}

INSTANTIATE_TEST_SUITE_P(Composites, GameActionStop, ::testing::Values(
    StopCase{"SequenceStopsOnlyItsCurrentAction",
             [](Recorder& r) { return GameSequence::create(p(r, "a", 0), p(r, "b", 0), nullptr); }, {"F1 a stop"}},
    StopCase{"ParallelStopsBoth", [](Recorder& r) { return GameParallel::create(p(r, "a", 0), p(r, "b", 0), nullptr); },
             {"F1 a stop", "F1 b stop"}},
    StopCase{"RepeatStopsItsAction", [](Recorder& r) { return GameRepeat::create(p(r, "a", 0), 3); }, {"F1 a stop"}}),
    [](const ::testing::TestParamInfo<StopCase>& info) { return info.param.name; });

// ---- lists that make no action ------------------------------------------------------

struct NoActionCase {
    std::string name;
    std::function<GameAction*()> make;
    std::string logLine;
};

void PrintTo(const NoActionCase& c, std::ostream* os) { *os << c.name; }

class GameActionNoAction : public GameActionsTest, public ::testing::WithParamInterface<NoActionCase> {};

TEST_P(GameActionNoAction, GivesNoActionAndSaysWhy)
{
    EXPECT_EQ(GetParam().make(), nullptr);
    EXPECT_TRUE(logged(GetParam().logLine)) << ::testing::PrintToString(logLines());
}

GameAction* const kNoAction = nullptr;

INSTANTIATE_TEST_SUITE_P(Lists, GameActionNoAction, ::testing::Values(
    NoActionCase{"SequenceOfAnEmptyArray", [] { return GameSequence::create(engine::Array::create()); },
                 "nembrisk: GameSequence#create: no actions given"},
    NoActionCase{"SequenceWithANullFirst", [] { return GameSequence::create(kNoAction, ExtraAction::create(), nullptr); },
                 "nembrisk: GameSequence#create: no actions given"},
    NoActionCase{"SequenceOfANullPair", [] { return GameSequence::createWithTwoActions(ExtraAction::create(), nullptr); },
                 "nembrisk: GameSequence#initWithTwoActions: needs two actions, got a null one"},
    NoActionCase{"SequenceOfAnEngineAction",
                 [] { return GameSequence::create(arrayOf({ExtraAction::create(), engine::DelayTime::create(1)})); },
                 "nembrisk: GameSequence#create: element 1 is not a game action"},
    NoActionCase{"ParallelOfAnEmptyArray", [] { return GameParallel::create(engine::Array::create()); },
                 "nembrisk: GameParallel#create: no actions given"},
    NoActionCase{"ParallelWithANullFirst", [] { return GameParallel::create(kNoAction, nullptr); },
                 "nembrisk: GameParallel#create: no actions given"},
    NoActionCase{"ParallelOfANullPair", [] { return GameParallel::createWithTwoActions(nullptr, ExtraAction::create()); },
                 "nembrisk: GameParallel#initWithTwoActions: needs two actions, got a null one"},
    NoActionCase{"RepeatOfNothing", [] { return GameRepeat::create(nullptr, 2); },
                 "nembrisk: GameRepeat#create: no action to repeat"},
    // A part without a reverse: the part says so, then the pair cannot be made.
    NoActionCase{"ReverseOfASequenceWithAPlainPart",
                 [] {
                     return GameSequence::createWithTwoActions(engine::createAutoreleased<PlainGameAction>(),
                                                               ExtraAction::create())
                         ->reverse();
                 },
                 "nembrisk: GameAction#reverse: Implement me"}),
    [](const ::testing::TestParamInfo<NoActionCase>& info) { return info.param.name; });

// ---- copies and reverses --------------------------------------------------------------

struct CopyCase {
    std::string name;
    std::function<GameAction*(Recorder&)> make;  // the copy or reverse of a composite over probes
    Trace starts;                                // the probes it starts, in order, when run
};

void PrintTo(const CopyCase& c, std::ostream* os) { *os << c.name; }

class GameActionCopy : public GameActionsTest, public ::testing::WithParamInterface<CopyCase> {};

TEST_P(GameActionCopy, RunsTheExpectedParts)
{
    GameAction* made = GetParam().make(recorder);
    ASSERT_NE(made, nullptr);
    EXPECT_TRUE(recorder.lines.empty()) << "making it started something";
    // The original is released at the end of the first frame: the copy holds what it runs.
    runFrames(made, 12);
    Trace starts;
    for (const std::string& line : recorder.lines) {
        if (line.ends_with(" start")) starts.push_back(line.substr(line.find(' ') + 1));
    }
    EXPECT_EQ(starts, GetParam().starts);
    EXPECT_EQ(recorder.lines.back().substr(recorder.lines.back().find(' ') + 1), "removed");
}

INSTANTIATE_TEST_SUITE_P(Composites, GameActionCopy, ::testing::Values(
    CopyCase{"SequenceCopy",
             [](Recorder& r) { return GameSequence::create(p(r, "a", 1), p(r, "b", 1), nullptr)->clone(); },
             {"a' start", "b' start"}},
    CopyCase{"SequenceReverse",
             [](Recorder& r) { return GameSequence::create(p(r, "a", 1), p(r, "b", 1), nullptr)->reverse(); },
             {"~b start", "~a start"}},
    CopyCase{"ParallelCopy",
             [](Recorder& r) { return GameParallel::create(p(r, "a", 1), p(r, "b", 1), nullptr)->clone(); },
             {"a' start", "b' start"}},
    CopyCase{"ParallelReverse",
             [](Recorder& r) { return GameParallel::create(p(r, "a", 1), p(r, "b", 1), nullptr)->reverse(); },
             {"~b start", "~a start"}},
    // The same inner action, as many times.
    CopyCase{"RepeatCopy", [](Recorder& r) { return GameRepeat::create(p(r, "a", 1), 2)->clone(); },
             {"a start", "a start"}},
    CopyCase{"RepeatReverse", [](Recorder& r) { return GameRepeat::create(p(r, "a", 1), 2)->reverse(); },
             {"a start", "a start"}}),
    [](const ::testing::TestParamInfo<CopyCase>& info) { return info.param.name; });

TEST_F(GameActionsTest, RepeatCopyKeepsItsInnerActionAndCount)
{
    GameRepeat* repeat = GameRepeat::create(probe("a"), 4);
    for (GameRepeat* copy : {repeat->clone(), repeat->reverse()}) {
        ASSERT_NE(copy, nullptr);
        EXPECT_NE(copy, repeat);
        EXPECT_EQ(copy->getInnerAction(), repeat->getInnerAction());
        EXPECT_EQ(copy->getTimes(), 4u);
    }
}

TEST_F(GameActionsTest, DelayCopiesAndReversesKeepTheDuration)
{
    GameDelayTime* delay = GameDelayTime::create(2.5f);
    for (GameDelayTime* copy : {delay->clone(), delay->reverse()}) {
        ASSERT_NE(copy, nullptr);
        EXPECT_NE(copy, delay);
        EXPECT_EQ(copy->getDuration(), 2.5f);
    }
}

TEST_F(GameActionsTest, ExtraActionCopiesAndReversesAreNewExtraActions)
{
    ExtraAction* extra = ExtraAction::create();
    for (ExtraAction* copy : {extra->clone(), extra->reverse()}) {
        ASSERT_NE(copy, nullptr);
        EXPECT_NE(copy, extra);
    }
}

TEST_F(GameActionsTest, PlainGameActionHasNeitherCopyNorReverse)
{
    auto* plain = engine::createAutoreleased<PlainGameAction>();
    EXPECT_EQ(plain->clone(), nullptr);
    EXPECT_TRUE(logged("engine: this action has no copy"));
    EXPECT_EQ(plain->reverse(), nullptr);
    EXPECT_EQ(countLogged("nembrisk: GameAction#reverse: Implement me"), 1u);
}

// ---- the wall-clock delay -------------------------------------------------------------

struct DelayCase {
    double pausedSeconds;     // the node is paused this long right after the delay's first step
    int framesAfterResume;    // steps from the resume to the one that finishes the delay
};

void PrintTo(const DelayCase& c, std::ostream* os) { *os << "paused " << c.pausedSeconds << " s"; }

class GameDelayRun : public GameActionsTest, public ::testing::WithParamInterface<DelayCase> {};

TEST_P(GameDelayRun, TwoSecondDelayCountsWallClockTime)
{
    node->runAction(GameDelayTime::create(2));
    step();
    if (GetParam().pausedSeconds > 0) {
        node->pauseSchedulerAndActions();
        runFor(GetParam().pausedSeconds);
        ASSERT_EQ(node->numberOfRunningActions(), 1u);
        node->resumeSchedulerAndActions();
    }
    int frames = 0;
    while (node->numberOfRunningActions() > 0 && frames < 1000) {
        step();
        ++frames;
    }
    EXPECT_EQ(frames, GetParam().framesAfterResume);
}

// Unpaused, 120 frames make exactly 2 s, which is not yet more than 2 s.
INSTANTIATE_TEST_SUITE_P(Delay, GameDelayRun, ::testing::Values(
    DelayCase{0, 121},
    DelayCase{1, 61},
    DelayCase{5, 1}));

TEST_F(GameActionsTest, DelayStartedAgainWaitsAgain)
{
    GameDelayTime* delay = GameDelayTime::create(0.5f);
    engine::RefPtr<GameAction> sequence = GameSequence::create(delay, ExtraAction::create(), nullptr);
    runFrames(sequence, 40);
    // Done in frame 31, the first past 0.5 s; finished in 32, where the ExtraAction ends at once;
    // seen in 33.
    ASSERT_EQ(recorder.lines, Trace{"F33 removed"});
    recorder.lines.clear();
    runFrames(sequence, 40);
    EXPECT_EQ(recorder.lines, Trace{"F33 removed"});
}

} // namespace
