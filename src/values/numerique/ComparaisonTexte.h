#pragma once
// Text comparisons and case changes of the value types of this library. They follow the fixed
// French locale of the program, never the machine's, so that orderings and unique keys are the
// same on every workstation.

#include <QString>
#include <QStringView>

namespace orv::numerique {

// -1, 0 or 1; case ignored, accents and punctuation significant.
int ComparerSansCasse(QStringView A, QStringView B);
// -1, 0 or 1; case and accents ignored, punctuation significant.
int ComparerSansCasseNiAccents(QStringView A, QStringView B);
// Upper case by the program's locale.
QString EnMajuscules(const QString& ATexte);

} // namespace orv::numerique
