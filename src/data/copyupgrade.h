#pragma once

#include "data/paths.h"
#include "data/sqlite.h"

#include <QString>

namespace zv {

// The version of the question bank a data file holds, which `zvbank import` stores in the
// file's header (SQLite's user_version); 0 for a file made before banks had versions.
int bankVersion(const Connection& connection);
void setBankVersion(const Connection& connection, int version);

struct CopyUpgrade {
    enum class Result { UpToDate, Upgraded, Failed };
    Result result = Result::UpToDate;
    QString backup; // the copy as it was, kept beside it before the upgrade
    QString cause; // why it failed
};

// Brings the user's copy up to the shipped bank when the shipped file holds a newer one:
// the copy is first kept beside itself as a backup, then, in one transaction, the
// sentences the shipped bank added are added with order keys the copy has free, changed
// ones take the shipped texts, level and topic, and removed ones go; the explanations
// become the shipped ones. The learner's order keys, failed items and record stay.
// A copy that cannot be upgraded is left as it was.
CopyUpgrade upgradeUserCopy(const DataFilePlace& place);

// The backup the upgrade keeps of a copy holding bank `version`.
QString copyBackupPath(const QString& copy, int version);

// What a learner does about a user's copy that is damaged or cut short: put the newest
// backup in its place, or delete it to start again from the shipped file. Empty when
// the program works on the shipped file itself or `file` is not the copy.
QString damagedCopyAdvice(const DataFilePlace& place, const QString& file);

} // namespace zv
