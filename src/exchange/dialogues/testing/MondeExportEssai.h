#pragma once
// test::TMondeExportEssai: the export dialog's world for tests: a context handed in, the display's
// identifiers and list titles set by the test, scripted file choosers (the answers queued, each
// call recorded), recording message boxes (questions answered from the host's queue, No when
// empty), a
// progress box that records when it shows and hides, the remembered format and the placements
// kept in memory.

#include "exchange/dialogues/export/MondeExport.h"
#include "screens/testing/HoteEcranEssai.h"

#include <QWidget>

#include <deque>

namespace orv::test {

class TMondeExportEssai : public THoteEcranEssai<IMondeExport>
{
public:
    TMondeExportEssai() { ReponseConfirmation = false; }

    TContexteTypesOV Contexte() const override { return ContexteTypes; }
    QString IdOnglet() const override { return Onglet; }
    QString IdAffichage() const override { return Affichage; }
    std::optional<QStringList> TitresListeEcran() const override { return Titres; }
    bool ComposantesDeLaListeEcran() const override { return Composantes; }
    bool ChoisirFichierExport(QString& AChemin, const QString& AFiltre, const QString& AExtension,
                              const QString&) override
    {
        Proposes << AChemin;
        Filtres << AFiltre + u'|' + AExtension;
        if (Fichiers.empty())
            return false;
        AChemin = Fichiers.front();
        Fichiers.pop_front();
        return true;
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
    void AvecProgression(const std::function<void(IProgression*)>& ATravail) override
    {
        Progressions << QStringLiteral("debut");
        struct TFin
        {
            QStringList& Liste;
            ~TFin() { Liste << QStringLiteral("fin"); }
        } fin{Progressions};
        ATravail(nullptr);
    }
    bool ChoisirFichierFormat(QString& AChemin, const QString& AFiltre, bool AEnregistrer) override
    {
        FormatsProposes << AChemin;
        Filtres << AFiltre + (AEnregistrer ? QStringLiteral("|enregistrer") : QStringLiteral("|charger"));
        if (FichiersFormat.empty())
            return false;
        AChemin = FichiersFormat.front();
        FichiersFormat.pop_front();
        return true;
    }
    QString FormatMemorise() const override { return Format; }
    void MemoriserFormat(const QString& AChemin) override { Format = AChemin; }
    QString DossierBase() const override { return Dossier; }
    bool ConfirmerMessages() const override { return Confirmations; }
    bool RestaurerPlacement(QWidget& AFenetre) override
    {
        if (!Placement)
            return false;
        AFenetre.setGeometry(*Placement);
        return true;
    }
    void SauverPlacement(const QWidget& AFenetre) override { Placement = AFenetre.geometry(); }
    TypeDomaine SemainesAffichees() const override { return Semaines; }
    bool AvecSemainesCalendaires() const override { return false; }
    void LierCalendriers(TSXSkinObjetDomaine&, bool ALier) override { Liaisons << (ALier ? 1 : 0); }
    bool EditerCalendriers() override { return false; }

    TContexteTypesOV ContexteTypes;
    QString Onglet;
    QString Affichage;
    std::optional<QStringList> Titres;
    bool Composantes = false;
    std::deque<QString> Fichiers;
    QStringList Proposes;
    QStringList Filtres;
    QStringList Progressions;
    std::deque<QString> FichiersFormat;
    QStringList FormatsProposes;
    QString Format;
    QString Dossier;
    bool Confirmations = true;
    std::optional<QRect> Placement;
    TypeDomaine Semaines = DomainePlein;
    // 1 for each binding of the calendars, 0 for each unbinding.
    QList<int> Liaisons;
};

} // namespace orv::test
