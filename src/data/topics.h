#pragma once

#include <QString>

#include <array>
#include <optional>

namespace zv {

// The grammar topic of a sentence: its codes in the fields kulcs1 and kulcs2.
struct TopicKey {
    QString kulcs1;
    QString kulcs2;
};

// One of the 22 topics, at the same position in the practice window's and the
// editor's Topic menus.
struct TopicEntry {
    const char* kulcs1; // written when a sentence is filed under the topic
    const char* kulcs2; // written too, unless null: then kulcs2 is left as it was
    const char* filter; // the practice selection's filter text
    int captionOffset; // text-table offset of the topic's name
};

inline constexpr int topicCount = 22;
const std::array<TopicEntry, topicCount>& topicCatalogue();

// The codes a sentence has after filing it under `position`, starting from `current`.
TopicKey fileUnderTopic(int position, const TopicKey& current);

// The catalogue position that names a sentence with these codes, if any:
// under kulcs1 "1" and "a" both codes count, under "2" to "9" kulcs1 alone.
std::optional<int> topicOf(const TopicKey& key);

// The topic's name in the working language (with its "&" marker), or "" when the codes name none.
QString topicName(const TopicKey& key);

} // namespace zv
