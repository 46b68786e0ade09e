/*
 * Ties each topic position to the codes that file a sentence under it, using one constant table
 * that the other functions share. Filing goes from position to codes. Naming goes back from codes
 * to position, then takes the row's caption offset to uiText.
 */
#include "data/topics.h"

#include "data/texttable.h"

namespace zv {

const std::array<TopicEntry, topicCount>& topicCatalogue()
{
    // A row's index is its topic position, so moving a row changes what callers' positions mean.
    static const std::array<TopicEntry, topicCount> catalogue = {{
        {"1", "0", "kulcs1 = '1'", 42},
        {"1", "a", "kulcs1 = '1' And kulcs2 = 'a'", 43},
        {"1", "b", "kulcs1 = '1' And kulcs2 = 'b'", 44},
        {"1", "c", "kulcs1 = '1' And kulcs2 = 'c'", 45},
        {"1", "d", "kulcs1 = '1' And kulcs2 = 'd'", 46},
        {"1", "e", "kulcs1 = '1' And kulcs2 = 'e'", 64},
        {"1", "f", "kulcs1 = '1' And kulcs2 = 'f'", 90},
        {"1", "g", "kulcs1 = '1' And kulcs2 = 'g'", 92},
        {"1", "h", "kulcs1 = '1' And kulcs2 = 'h'", 91},
        {"1", "i", "kulcs1 = '1' And kulcs2 = 'i'", 47},
        {"1", "j", "kulcs1 = '1' And kulcs2 = 'j'", 48},
        {"2", nullptr, "kulcs1 = '2'", 50},
        {"3", nullptr, "kulcs1 = '3'", 51},
        {"4", nullptr, "kulcs1 = '4'", 52},
        {"7", nullptr, "kulcs1 = '7'", 55},
        {"8", nullptr, "kulcs1 = '8'", 56},
        {"5", nullptr, "kulcs1 = '5'", 53},
        {"6", nullptr, "kulcs1 = '6'", 54},
        {"a", "2", "kulcs1 = 'a' And kulcs2 = '2'", 57},
        {"9", nullptr, "kulcs1 = '9'", 58},
        {"a", "3", "kulcs1 = 'a' And kulcs2 = '3'", 49},
        {"a", "1", "kulcs1 = 'a' And kulcs2 = '1'", 59},
    }};
    return catalogue;
}

TopicKey fileUnderTopic(int position, const TopicKey& current)
{
    // at() throws std::out_of_range for a position outside 0 to 21, negative ones included.
    const TopicEntry& entry = topicCatalogue().at(position);
    // Position 11 turns {"1", "b"} into {"2", "b"}: the old kulcs2 stays.
    return {
        QString::fromLatin1(entry.kulcs1), entry.kulcs2 ? QString::fromLatin1(entry.kulcs2) : current.kulcs2};
}

std::optional<int> topicOf(const TopicKey& key)
{
    // Codes compare as text, case counting: the catalogue and the editor write only digits and lower case.
    const auto& catalogue = topicCatalogue();
    for (int i = 0; i < topicCount; ++i) {
        const TopicEntry& entry = catalogue[i];
        if (key.kulcs1 != QLatin1String(entry.kulcs1))
            continue;
        // A null kulcs2 matches whatever the sentence holds, so {"2", "b"} gives 11, while {"1",
        // "z"} runs through every row and gives nullopt.
        if (!entry.kulcs2 || key.kulcs2 == QLatin1String(entry.kulcs2))
            return i;
    }
    return std::nullopt;
}

QString topicName(const TopicKey& key)
{
    const std::optional<int> position = topicOf(key);
    return position ? uiText(topicCatalogue()[*position].captionOffset) : QString();
}

} // namespace zv
