#pragma once
// Test helper: readable failure messages for Qt texts. GoogleTest looks for PrintTo in the
// namespace of the printed type, so this one stays in the global namespace, beside QString's.

#include <QString>

#include <ostream>

inline void PrintTo(const QString& ATexte, std::ostream* AFlux)
{
    *AFlux << '"' << ATexte.toStdString() << '"';
}
