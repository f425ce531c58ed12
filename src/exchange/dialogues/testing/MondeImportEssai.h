#pragma once
// test::TMondeImportEssai: the import dialog's world for tests: a context handed in, the
// display's identifiers set by the test, scripted file choosers (the answers queued, each call
// recorded), recording message boxes (questions answered from a queue, No when empty), a progress
// box that records when it shows and hides, the remembered format and the placement kept in
// memory, and the refreshes of the display counted.

#include "exchange/dialogues/import/MondeImport.h"

#include <QRect>
#include <QStringList>
#include <QWidget>

#include <deque>
#include <optional>

namespace orv::test {

class TMondeImportEssai : public IMondeImport
{
public:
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
    bool Confirmer(const QString& ATexte) override
    {
        Questions << ATexte;
        if (Reponses.empty())
            return false;
        const bool r = Reponses.front();
        Reponses.pop_front();
        return r;
    }
    void Informer(const QString& ATexte, const QString& ATitre) override
    {
        Messages << ATexte;
        Titres << ATitre;
    }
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
    void RafraichirAffichage() override { ++Rafraichissements; }

    TContexteTypesOV ContexteTypes;
    QString Onglet;
    QString Affichage;
    std::deque<QString> Fichiers;
    std::deque<bool> Reponses;
    QStringList Proposes;
    QStringList Filtres;
    QStringList Questions;
    QStringList Messages;
    // The title of each message, empty when it had none.
    QStringList Titres;
    QStringList Progressions;
    std::deque<QString> FichiersFormat;
    QStringList FormatsProposes;
    QString Format;
    QString Dossier;
    bool Confirmations = true;
    std::optional<QRect> Placement;
    int Rafraichissements = 0;
};

} // namespace orv::test
