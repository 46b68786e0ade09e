#pragma once

#include <QAnyStringView>
#include <QLocale>
#include <QString>
#include <QVariant>

namespace zv {

// The type of a field value: null (invalid), qint64 or QString as the store
// returns them. QVariant::typeId() is not inline in the Qt this is built with,
// and sorting and filtering ask it for every row; the variant's data answers inline.
inline int fieldValueType(const QVariant& value)
{
    return value.data_ptr().typeId();
}

// A field value seen where it lies, without a copy: empty, a whole number, a
// real number (a criteria literal) or a text in the UTF-8 of a stored row or a
// QString. The text it views must outlive it.
class FieldValue {
public:
    enum class Kind { Null, Integer, Real, Text };

    FieldValue() = default;
    static FieldValue integer(qint64 value)
    {
        FieldValue field(Kind::Integer);
        field.m_integer = value;
        return field;
    }
    static FieldValue real(double value)
    {
        FieldValue field(Kind::Real);
        field.m_real = value;
        return field;
    }
    static FieldValue text(QAnyStringView text)
    {
        FieldValue field(Kind::Text);
        field.m_text = text;
        return field;
    }
    // A view of a variant's value. Types other than numbers and texts are given
    // as their text, kept in `converted`.
    static FieldValue of(const QVariant& value, QString& converted)
    {
        if (value.isNull())
            return {};
        switch (fieldValueType(value)) {
        case QMetaType::LongLong:
            return integer(*static_cast<const qint64*>(value.constData()));
        case QMetaType::QString:
            return text(*static_cast<const QString*>(value.constData()));
        case QMetaType::Double:
        case QMetaType::Float:
            return real(value.toDouble());
        case QMetaType::Bool:
        case QMetaType::Short:
        case QMetaType::UShort:
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::Long:
            return integer(value.toLongLong());
        default:
            converted = value.toString();
            return text(converted);
        }
    }

    Kind kind() const { return m_kind; }
    bool isNull() const { return m_kind == Kind::Null; }
    qint64 toInteger() const { return m_integer; } // for Kind::Integer
    double toReal() const { return m_kind == Kind::Real ? m_real : double(m_integer); }
    QAnyStringView textView() const { return m_text; } // for Kind::Text
    QString toString() const
    {
        switch (m_kind) {
        case Kind::Null:
            return {};
        case Kind::Integer:
            return QString::number(m_integer);
        case Kind::Real:
            return QString::number(m_real, 'g', QLocale::FloatingPointShortest);
        case Kind::Text:
            break;
        }
        return m_text.toString();
    }
    // As the store's QVariant: invalid, qint64, double or QString.
    QVariant toVariant() const
    {
        switch (m_kind) {
        case Kind::Null:
            return {};
        case Kind::Integer:
            return QVariant(m_integer);
        case Kind::Real:
            return QVariant(m_real);
        case Kind::Text:
            break;
        }
        return m_text.toString();
    }

private:
    explicit FieldValue(Kind kind)
        : m_kind(kind)
    {
    }

    Kind m_kind = Kind::Null;
    union {
        qint64 m_integer = 0;
        double m_real;
    };
    QAnyStringView m_text;
};

} // namespace zv
