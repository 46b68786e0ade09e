/*
 * Tests the Hungarian speech in two layers. First hungarianVoice is called directly, in the test's
 * own thread; then a Speaker is given text and its sound is caught by a FakeAudioOutput. Sounds
 * are compared by length, and the direct synthesis supplies the expected one. The Speaker's pieces
 * arrive through the event loop, so what a test sees depends on when it lets events run.
 */
#include "speech/fakeaudiooutput.h"
#include "speech/hungarianvoice.h"
#include "speech/speaker.h"

#include <gtest/gtest.h>

#include <QTest>

namespace zv::testing {
namespace {

const QString shortSentence = QString::fromUtf8("Te honnan jössz?");
const QString longSentence = QString::fromUtf8("A gyerekek most az udvaron vannak, de ha elered az eső, hívd "
                                               "be őket, mert a kabátjuk a szekrényben maradt.");

// The whole sound of a text, synthesised in this thread.
QByteArray synthesised(const QString& text)
{
    QByteArray sound;
    hungarianVoice::synthesize(text, [&sound](const short* samples, int count) {
        // The count is in samples of two bytes, so 100 samples append 200 bytes. Returning true
        // asks for the next piece.
        sound.append(reinterpret_cast<const char*>(samples), qsizetype(count) * 2);
        return true;
    });
    return sound;
}

double seconds(const QByteArray& sound)
{
    // Two bytes a sample: at 20000 samples a second, 40000 bytes last one second.
    return double(sound.size()) / 2 / hungarianVoice::sampleRate();
}

TEST(HungarianVoice, SynthesisesASoundThatLastsLongerForALongerSentence)
{
    // Comes first, as the sample rate and the synthesis below need the loaded voice.
    ASSERT_TRUE(hungarianVoice::load()) << "espeak-ng with its Hungarian voice is installed here";
    EXPECT_GT(hungarianVoice::sampleRate(), 0);
    const double shortSound = seconds(synthesised(shortSentence));
    const double longSound = seconds(synthesised(longSentence));
    EXPECT_GT(shortSound, 0.5);
    EXPECT_LT(shortSound, 5);
    EXPECT_GT(longSound, 3 * shortSound);
}

TEST(HungarianVoice, StopsWhenTheTakerHasEnough)
{
    int pieces = 0;
    // The first piece makes 1 < 2 and asks for more, the second 2 < 2 and declines; a third call
    // would leave pieces at 3.
    hungarianVoice::synthesize(longSentence, [&pieces](const short*, int) { return ++pieces < 2; });
    EXPECT_EQ(pieces, 2);
}

class SpeakerTest : public ::testing::Test {
protected:
    // Synthesis takes milliseconds: what has arrived after a good while is the whole sound.
    void waitForTheWholeSound()
    {
        // An ASSERT leaves only this function, not the test that called it.
        ASSERT_TRUE(QTest::qWaitFor([this] { return !sound.samples.isEmpty(); }, 5000));
        QTest::qWait(200);
    }

    // Declared before the speaker and so destroyed after it: the fake device inside the speaker
    // writes to it by reference.
    ReceivedSound sound;
    std::unique_ptr<Speaker> speaker = std::make_unique<Speaker>(std::make_unique<FakeAudioOutput>(sound));
};

TEST_F(SpeakerTest, IsReadyWithASoundDeviceAndTheHungarianVoice)
{
    EXPECT_EQ(speaker->availability(), Speech::Availability::Ready);
    // Changed under the same speaker, which therefore has to ask the device again at each call.
    sound.hasDevice = false;
    EXPECT_EQ(speaker->availability(), Speech::Availability::NoSoundDevice);
}

TEST_F(SpeakerTest, PlaysTheWholeSentenceOnTheWindowsThreadWithoutHoldingItUp)
{
    speaker->say(shortSentence);
    EXPECT_TRUE(sound.samples.isEmpty()) << "say returns before any sound is played";
    EXPECT_EQ(sound.sampleRate, hungarianVoice::sampleRate());
    waitForTheWholeSound();
    // espeak-ng varies a sentence's length by a few samples from one synthesis to the next.
    EXPECT_NEAR(sound.seconds(), seconds(synthesised(shortSentence)), 0.01);
    EXPECT_FALSE(sound.offTheWindowsThread);
}

TEST_F(SpeakerTest, StopSilencesTheSentenceAndDropsWhatWasStillOnItsWay)
{
    speaker->say(longSentence);
    // The synthesis is done in far less time, its pieces waiting for the window's thread.
    QThread::msleep(200);
    // Stops are counted from here, so one made by say() itself does not matter.
    const int stopsBefore = sound.stops;
    speaker->stop();
    EXPECT_EQ(sound.stops, stopsBefore + 1);
    // Runs the event loop, so that a piece not dropped would arrive and be seen.
    QTest::qWait(50);
    EXPECT_TRUE(sound.samples.isEmpty()) << "no piece after the stop";
}

TEST_F(SpeakerTest, ANewSentenceReplacesTheOneBeingSaid)
{
    speaker->say(longSentence);
    ASSERT_TRUE(QTest::qWaitFor([this] { return !sound.samples.isEmpty(); }, 5000));
    // The fake empties its samples at begin(), so late pieces of the long sentence would make the
    // second sound too long.
    speaker->say(shortSentence);
    waitForTheWholeSound();
    EXPECT_NEAR(sound.seconds(), seconds(synthesised(shortSentence)), 0.01)
        << "nothing of the first sentence is left in the second";
}

TEST_F(SpeakerTest, ItsEndStopsTheSentence)
{
    speaker->say(longSentence);
    ASSERT_TRUE(QTest::qWaitFor([this] { return !sound.samples.isEmpty(); }, 5000));
    const int stopsBefore = sound.stops;
    speaker.reset();
    EXPECT_EQ(sound.stops, stopsBefore + 1);
    // Delivers what is still queued, now that the speaker is gone.
    QCoreApplication::processEvents();
}

} // namespace
} // namespace zv::testing
