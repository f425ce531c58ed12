#pragma once
// For tests and benches: the course templates page's world over a test base on the host's fake,
// recording what the page asks (the host's journal: "Question <text>", "Bip", "Message <text>",
// "Rafraichir" and the dialogs), answering the in-place name inputs and the questions as the
// host's fake does (its queues),
// keeping the user's hidden templates, and letting a test say which templates the user may not
// apply, whether course sites are managed, the help sheets' texts, and what another settings
// window does meanwhile.
//
//   test::TMondeModelesCoursEssai monde(*f.Base);
//   monde.Saisies = {QStringLiteral("TP de chimie")};
//
// Threads: one thread, the test's.

#include "domain/referentiel/Site.h"
#include "screens/parametres/modeles/MondeModelesCours.h"
#include "screens/testing/HoteEcranEssai.h"
#include "timetable/base/BaseXiOV.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>
#include <set>
#include <vector>

namespace orv::test {

class TMondeModelesCoursEssai : public THoteEcranEssai<IMondeModelesCours>
{
public:
    explicit TMondeModelesCoursEssai(TBaseXiOV& ABase) : FBase(ABase) { BaseOuverte = &ABase; }

    using THoteEcranEssai::SaisirTexte;
    bool ModeleAccessible(uint32_t M) override { return Inaccessibles.count(M) == 0; }
    bool SitesDeCoursActives() override { return SitesActives; }
    std::vector<uint32_t> SitesPourChoix() override { return FBase.XiSite()->NumerosArticles(); }
    bool EstSuperviseur(uint32_t C) override { return C != 0 && C == Superviseur; }
    bool ModeleVisible(uint32_t M) override { return Masques.count(M) == 0; }
    bool ModeleVisibleSelonFiltrage(uint32_t M) override { return !Filtrage || ModeleVisible(M); }
    bool ModifierVisibiliteModele(uint32_t M, bool AVisible) override
    {
        if (AVisible)
            Masques.erase(M);
        else
            Masques.insert(M);
        return true;
    }
    bool ExisteModeleMasque() override { return !Masques.empty(); }
    void RendreTousModelesVisibles() override { Masques.clear(); }
    bool ModifierProprietaires(const std::vector<uint32_t>& AModeles) override
    {
        Journal << QStringLiteral("Proprietaires %1").arg(AModeles.size());
        return true;
    }
    bool ModifierAccesPersonnalise(uint32_t AModele) override
    {
        Journal << QStringLiteral("AccesPersonnalise %1").arg(AModele);
        return true;
    }
    void OuvrirParametres(const QString& ABranche, const QString& APage) override
    {
        Journal << QStringLiteral("Parametres %1.%2").arg(ABranche, APage);
        if (AutrePage)
            AutrePage();
    }
    void AfficherAide(const QString& AIdentifiant) override { Journal << QStringLiteral("Aide ") + AIdentifiant; }
    QString TitreAide(const QString& AIdentifiant) override { return TitresAide.value(AIdentifiant); }
    // The questions, alerts and refreshes written in the journal among the dialogs, as the tests
    // read it.
    bool Confirmer(const QString& AQuestion) override
    {
        const bool reponse = THoteEcranEssai::Confirmer(AQuestion);
        Journal.last() = QStringLiteral("Question ") + AQuestion;
        return reponse;
    }
    void Message(const QString& AMessage, const QString& ATitre) override
    {
        THoteEcranEssai::Message(AMessage, ATitre);
        Journal.last() = QStringLiteral("Message ") + AMessage;
    }
    void RafraichirAffichageCourant(bool AAvecListePrimaire) override
    {
        THoteEcranEssai::RafraichirAffichageCourant(AAvecListePrimaire);
        Journal << QStringLiteral("Rafraichir");
    }
    // The in-place editor keeps at most ALongueurMax characters.
    bool SaisirTexte(TOzMCustomAbstractList* AListe, int32_t ACol, int32_t ARow, int32_t ALongueurMax, bool AObligatoire,
                     TypeToucheDeValidation& AToucheFinale, QString& ATexte) override
    {
        if (!THoteEcranEssai::SaisirTexte(AListe, ACol, ARow, ALongueurMax, AObligatoire, AToucheFinale, ATexte))
            return false;
        ATexte = ATexte.left(ALongueurMax);
        return true;
    }

    bool SitesActives = true, Filtrage = false;
    uint32_t Superviseur = 0;
    std::set<uint32_t> Masques;
    std::set<uint32_t> Inaccessibles;
    // What the other settings window does before it closes.
    std::function<void()> AutrePage;
    // The help sheets' texts by identifier (none by default).
    QHash<QString, QString> TitresAide;

private:
    TBaseXiOV& FBase;
};

} // namespace orv::test
