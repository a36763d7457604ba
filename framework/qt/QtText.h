#pragma once

// UTF-8 texts of the framework to and from Qt's strings, at the backend's boundary.
#include "runtime/AnsiString.h"

#include <QString>

inline QString ToQt(const AnsiString &Text)
{
    return QString::fromUtf8(Text.data(), static_cast<qsizetype>(Text.size()));
}

inline AnsiString FromQt(const QString &Text)
{
    const QByteArray Utf8 = Text.toUtf8();
    return AnsiString(Utf8.constData(), static_cast<std::size_t>(Utf8.size()));
}
