#pragma once
// test::TMondeImportEssai: the import dialog's world for tests: the host's fake (recording message
// boxes, questions answered from a queue and No when it is empty, the refreshes of the display
// counted), a context handed in, the display's identifiers set by the test, scripted file
// choosers (the answers queued, each call recorded), a progress box that records when it shows
// and hides, and the remembered format and the placement kept in memory.

#include "exchange/dialogues/import/MondeImport.h"
#include "screens/testing/HoteEcranEssai.h"

#include <QRect>
#include <QStringList>
#include <QWidget>

#include <deque>
#include <optional>

namespace orv::test {

class TMondeImportEssai : public THoteEcranEssai<IMondeImport>
{
public:
    TMondeImportEssai() { ReponseConfirmation = false; }
    TContexteTypesOV Contexte() const override { return ContexteTypes; }
    QString IdOnglet() const override { return Onglet; }
    QString IdAffichage() const override { return Affichage; }
    bool ChoisirFichierSource(QString& AChemin, const QString& AFiltre, const QString& AExtension,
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
    void PreparerImport(TImport& AImport) override
    {
        ++Preparations;
        if (AuLancement)
            AuLancement(AImport);
    }
    int Preparations = 0;
    // Run as each preview or import starts: a test hands the kind what it needs.
    std::function<void(TImport&)> AuLancement;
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

    TContexteTypesOV ContexteTypes;
    QString Onglet;
    QString Affichage;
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
};

} // namespace orv::test
