#pragma once
// test::TMondeExportEssai: the export dialog's world for tests: a context handed in, the display's
// identifiers and list titles set by the test, scripted file choosers (the answers queued, each
// call recorded), recording message boxes (questions answered from the host's queue, No when
// empty), a
// progress box that records when it shows and hides, the remembered format and the placements
// kept in memory.

#include "exchange/dialogues/export/MondeExport.h"
#include "exchange/dialogues/testing/MondeEchangeEssai.h"

#include <QWidget>

#include <deque>

namespace orv::test {

class TMondeExportEssai : public TMondeEchangeEssai<IMondeExport>
{
public:
    std::optional<QStringList> TitresListeEcran() const override { return Titres; }
    bool ComposantesDeLaListeEcran() const override { return Composantes; }
    bool ChoisirFichierExport(QString& AChemin, const QString& AFiltre, const QString& AExtension,
                              const QString&) override
    {
        return ChoisirFichier(AChemin, AFiltre, AExtension);
    }
    void Informer(const QString& ATexte) override { Messages << ATexte; }
    void PreparerExport(TExport& AExport, TOptionsFormatExportOV& AOptions) override
    {
        ++Preparations;
        if (AuLancement)
            AuLancement(AExport, AOptions);
    }
    int Preparations = 0;
    // Run as each export starts, inside the progress box: a test hands the kind its courses, or
    // makes the run raise.
    std::function<void(TExport&, TOptionsFormatExportOV&)> AuLancement;
    TypeDomaine SemainesAffichees() const override { return Semaines; }
    bool AvecSemainesCalendaires() const override { return false; }
    void LierCalendriers(TSXSkinObjetDomaine&, bool ALier) override { Liaisons << (ALier ? 1 : 0); }
    bool EditerCalendriers() override { return false; }

    std::optional<QStringList> Titres;
    bool Composantes = false;
    TypeDomaine Semaines = DomainePlein;
    // 1 for each binding of the calendars, 0 for each unbinding.
    QList<int> Liaisons;
};

} // namespace orv::test
