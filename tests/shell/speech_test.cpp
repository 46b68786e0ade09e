#include "shell/speech.h"

#include <gtest/gtest.h>

namespace zv::testing {
namespace {

// The module as the build leaves it beside the program; there may be no sound device here.
TEST(SpeechModule, MakesAVoiceThatKnowsWhetherItCanSpeak)
{
    const std::unique_ptr<Speech> speech = speechFromModule(ZV_SPEECH_MODULE);
    ASSERT_NE(speech, nullptr);
    const Speech::Availability availability = speech->availability();
    EXPECT_TRUE(
        availability == Speech::Availability::Ready || availability == Speech::Availability::NoSoundDevice);
    speech->stop();
}

TEST(SpeechModule, NoneWhereTheModuleIsMissing)
{
    EXPECT_EQ(speechFromModule("/nonexistent/zv_speech"), nullptr);
}

} // namespace
} // namespace zv::testing
