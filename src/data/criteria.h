#pragma once

#include <QList>
#include <QString>
#include <QVariant>

#include <memory>
#include <span>
#include <vector>

namespace zv {

class FieldValue;

enum class FieldType { Integer, Text };

struct FieldInfo {
    QString name;
    FieldType type;
};

// A criteria or filter text ("szint >= 1", "kulcs1 = '1' And kulcs2 = 'a'",
// "mondat Like '*ház*'"), parsed by our own parser into an expression over a
// table's fields. The text never reaches SQL.
//
// Grammar (keywords and field names without regard to case):
//   expr       := andExpr { Or andExpr }
//   andExpr    := notExpr { And notExpr }
//   notExpr    := Not notExpr | '(' expr ')' | comparison
//   comparison := operand ( '=' | '<>' | '<' | '<=' | '>' | '>=' ) operand
//               | operand [Not] Like operand
//   operand    := field | [field] | number | 'text' | "text"
// A quote inside a text is written twice. Texts compare without regard to
// case; Like takes * (any run) and ? (one character). A comparison with an empty (null) field is false, and
// so is its negation, as in SQL.
class Criteria {
public:
    // Throws StoreError (BadCriteria for malformed text or a type mismatch,
    // UnknownName for a field the table does not have).
    static Criteria parse(const QString& text, const QList<FieldInfo>& fields);

    // `row` holds one value per field, in the order of the fields given to parse().
    bool matches(std::span<const FieldValue> row) const;
    bool matches(const std::vector<QVariant>& row) const;

    struct Node;

private:
    explicit Criteria(std::shared_ptr<const Node> root);
    std::shared_ptr<const Node> m_root;
};

} // namespace zv
