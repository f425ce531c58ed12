#pragma once
// test::TMondeEchangeEssai: what the export and import dialogs' worlds for tests share over the
// host's fake: a context handed in, the display's identifiers set by the test, scripted file
// choosers (the answers queued, each call recorded), a progress box that records when it shows
// and hides, the remembered format, the user's confirmation setting and the placement kept in
// memory. Questions are answered No unless the test queues answers.
//
//   class TMondeImportEssai : public TMondeEchangeEssai<IMondeImport> { ... };
//   monde.FichiersFormat = {chemin};   // the next format chooser answers this file

#include "exchange/ov/vues/ContexteTypesOV.h"
#include "screens/testing/HoteEcranEssai.h"

#include <QRect>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <deque>
#include <functional>
#include <optional>

namespace orv {
struct IProgression;
}

namespace orv::test {

template <class IMonde>
class TMondeEchangeEssai : public THoteEcranEssai<IMonde>
{
public:
    TMondeEchangeEssai() { this->ReponseConfirmation = false; }

    TContexteTypesOV Contexte() const override { return ContexteTypes; }
    QString IdOnglet() const override { return Onglet; }
    QString IdAffichage() const override { return Affichage; }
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
        return Prendre(FichiersFormat, AChemin);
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
    // The data file chooser's answers, what it was proposed and its filters.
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

protected:
    // The data file chooser: the proposal and the filter recorded, the next queued file answered.
    bool ChoisirFichier(QString& AChemin, const QString& AFiltre, const QString& AExtension)
    {
        Proposes << AChemin;
        Filtres << AFiltre + u'|' + AExtension;
        return Prendre(Fichiers, AChemin);
    }

private:
    static bool Prendre(std::deque<QString>& AFile, QString& AChemin)
    {
        if (AFile.empty())
            return false;
        AChemin = AFile.front();
        AFile.pop_front();
        return true;
    }
};

} // namespace orv::test
