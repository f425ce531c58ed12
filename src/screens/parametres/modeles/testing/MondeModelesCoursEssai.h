#pragma once
// For tests and benches: the course templates page's world over a test base on the host's fake,
// recording what the page asks (the host's calls and the dialogs in one journal), answering the
// in-place name inputs and the questions as the host's fake does (its queues), keeping the
// user's hidden templates, and letting a test say which templates the user may not apply,
// whether course sites are managed, the help sheets' texts, and what another settings window
// does meanwhile.
//
//   test::TMondeModelesCoursEssai monde(*f.Base);
//   monde.Saisies = {QStringLiteral("TP de chimie")};
//
// Threads: one thread, the test's.

#include "domain/referentiel/Site.h"
#include "screens/parametres/modeles/MondeModelesCours.h"
#include "screens/testing/HoteEcranJournalEssai.h"
#include "timetable/base/BaseXiOV.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>
#include <set>
#include <vector>

namespace orv::test {

class TMondeModelesCoursEssai : public THoteEcranJournalEssai<IMondeModelesCours>
{
public:
    explicit TMondeModelesCoursEssai(TBaseXiOV& ABase) : FBase(ABase) { BaseOuverte = &ABase; }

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
