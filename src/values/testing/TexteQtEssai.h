#pragma once
// Readable failure messages for Qt texts in the tests of this folder.

#include <QString>

#include <ostream>

inline void PrintTo(const QString& ATexte, std::ostream* AFlux)
{
    *AFlux << '"' << ATexte.toStdString() << '"';
}
