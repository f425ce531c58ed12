#pragma once
// For tests: the installed printers given in code. Without a printer (the default) the machine
// has none; AvecImprimante installs one default printer of the given resolution, sheet and
// printable area.
//
//   test::TImprimantesEssai imprimantes;
//   imprimantes.AvecImprimante(600, QSize(4960, 7016), TRect{100, 100, 4860, 6916});

#include "printing/plateforme/Imprimantes.h"

namespace orv::test {

class TImprimantesEssai : public IImprimantes
{
public:
    std::optional<TInfosImprimante> Imprimante;

    TInfosImprimante& AvecImprimante(int32_t APixelsParPouce, QSize ATaillePapier, const TRect& ARectPage)
    {
        TInfosImprimante i;
        i.Nom = QStringLiteral("Imprimante d'essai");
        i.PixelsParPouce = QSize(APixelsParPouce, APixelsParPouce);
        i.TaillePapier = ATaillePapier;
        i.RectPage = ARectPage;
        i.FormatsPapier = {{9, QStringLiteral("A4")}, {8, QStringLiteral("A3")}, {11, QStringLiteral("A5")}};
        Imprimante = i;
        return *Imprimante;
    }

    std::optional<TInfosImprimante> ImprimanteParDefaut() const override { return Imprimante; }
    QStringList NomsImprimantes() const override
    {
        return Imprimante ? QStringList{Imprimante->Nom} : QStringList();
    }
};

} // namespace orv::test
