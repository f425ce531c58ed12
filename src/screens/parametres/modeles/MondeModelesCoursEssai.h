#pragma once
// For tests and benches: the course templates page's world over a test base, recording what the
// page asks (the journal), answering the in-place name inputs and the questions from queues,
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
#include "timetable/base/BaseXiOV.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <deque>
#include <functional>
#include <set>
#include <vector>

namespace orv::test {

class TMondeModelesCoursEssai : public IMondeModelesCours
{
public:
    explicit TMondeModelesCoursEssai(TBaseXiOV& ABase) : FBase(ABase) {}

    TBaseXiOV& Base() override { return FBase; }
    bool Consultation() override { return EnConsultation; }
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
    bool Confirmer(const QString& AQuestion) override
    {
        Journal << QStringLiteral("Question ") + AQuestion;
        return Reponse;
    }
    void Bip() override { Journal << QStringLiteral("Bip"); }
    void Message(const QString& AMessage) override { Journal << QStringLiteral("Message ") + AMessage; }
    void RafraichirAffichageCourant() override { Journal << QStringLiteral("Rafraichir"); }
    bool SaisirTexte(TOzMCustomAbstractList*, int32_t, int32_t, int32_t ALongueurMax, TypeToucheDeValidation& ATouche,
                     QString& ATexte) override
    {
        ATouche = TypeToucheDeValidation::tvRetour;
        if (Saisies.empty())
            return false;
        // The in-place editor keeps at most ALongueurMax characters.
        ATexte = Saisies.front().left(ALongueurMax);
        Saisies.pop_front();
        return true;
    }

    bool EnConsultation = false, SitesActives = true, Filtrage = false, Reponse = true;
    uint32_t Superviseur = 0;
    std::set<uint32_t> Masques;
    std::set<uint32_t> Inaccessibles;
    std::deque<QString> Saisies;
    // What the other settings window does before it closes.
    std::function<void()> AutrePage;
    // The help sheets' texts by identifier (none by default).
    QHash<QString, QString> TitresAide;
    QStringList Journal;

private:
    TBaseXiOV& FBase;
};

} // namespace orv::test
