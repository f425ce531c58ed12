#pragma once
// For tests and benches: the calendars page's world over a test base on the host's fake,
// recording what the page asks (the host's calls and the calendar service's in one journal),
// answering the in-place name inputs from the host's queue, keeping the user's hidden
// calendars and current calendar, and making, renaming and deleting calendars in the base's
// table as the calendar service would (a name already used is refused; the default calendar is
// never deleted).
//
//   test::TMondeCalendriersEssai monde(*f.Base);
//   monde.Saisies = {QStringLiteral("Semestres")};
//
// Threads: one thread, the test's.

#include "domain/referentiel/Calendrier.h"
#include "platform/rtl/StatutException.h"
#include "screens/parametres/calendriers/MondeCalendriers.h"
#include "screens/testing/HoteEcranJournalEssai.h"
#include "timetable/base/BaseXiOV.h"

#include <QString>
#include <QStringList>

#include <set>
#include <vector>

namespace orv::test {

class TMondeCalendriersEssai : public THoteEcranJournalEssai<IMondeCalendriers>
{
public:
    explicit TMondeCalendriersEssai(TBaseXiOV& ABase) : FBase(ABase) { BaseOuverte = &ABase; }

    bool EditionCalendrierAutorisee() override { return Edition; }
    bool AdministrateurProfilServeur() override { return Administrateur; }
    bool ImpressionAutorisee() override { return true; }
    bool CalendrierVisible(uint32_t C) override { return Masques.count(C) == 0; }
    bool CalendrierVisibleSelonFiltrage(uint32_t C) override { return !Filtrage || CalendrierVisible(C); }
    bool FiltrageActif() override { return Filtrage; }
    bool ModifierVisibiliteCalendrier(uint32_t C, bool AVisible) override
    {
        if (AVisible)
            Masques.erase(C);
        else
            Masques.insert(C);
        return true;
    }
    bool ExisteCalendrierMasque() override { return !Masques.empty(); }
    void RendreTousCalendriersVisibles() override { Masques.clear(); }
    uint32_t CalendrierCourant() override { return Courant; }
    void DefinirCalendrierCourant(uint32_t C) override { Courant = C; }
    bool SemainesCalendaires() override { return false; }
    int32_t RangCalendrierFenetrePrincipale() override { return -1; }

    TStatutOu<uint32_t> CreerCalendrier(const QString& ALibelle, uint32_t AModele) override
    {
        Journal << QStringLiteral("Creer %1 %2").arg(ALibelle).arg(AModele);
        if (!Refus.isEmpty())
            return TStatut::Echec(Refus);
        if (FBase.XiCalendrier()->NumeroArticleDeLibelle(ALibelle) != 0)
            return TStatut::Echec(QStringLiteral("libellé en double"));
        TypeCalendrier c;
        FBase.XiCalendrier()->InitialiserArticle(c);
        if (AModele != 0)
            c = FBase.XiCalendrier()->Get(AModele);
        c.Libelle = ALibelle;
        c.EstParDefaut = false;
        return FBase.XiCalendrier()->CreerCS(c);
    }
    TStatut ModifierLibelleCalendrier(uint32_t C, const QString& ALibelle) override
    {
        Journal << QStringLiteral("Renommer %1").arg(ALibelle);
        if (!Refus.isEmpty())
            return TStatut::Echec(Refus);
        // A name already used is refused without a reason, as the service does.
        if (FBase.XiCalendrier()->NumeroArticleDeLibelle(ALibelle) != 0)
            return TStatut::Echec(MsgEchecSansRaison());
        TypeCalendrier c = FBase.XiCalendrier()->Get(C);
        c.Libelle = ALibelle;
        FBase.XiCalendrier()->ModifierCS(C, c);
        return TStatut::Succes();
    }
    TStatut ModifierCalendrierParDefaut(uint32_t C) override
    {
        Journal << QStringLiteral("ParDefaut %1").arg(C);
        const uint32_t ancien = FBase.XiCalendrier()->NumeroDuCalendrierParDefaut();
        if (ancien == C)
            return TStatut::Echec(RaisonParDefaut);
        for (uint32_t n : {ancien, C}) {
            TypeCalendrier c = FBase.XiCalendrier()->Get(n);
            c.EstParDefaut = n == C;
            FBase.XiCalendrier()->ModifierCS(n, c);
        }
        return TStatut::Succes();
    }
    TStatut ModifierCalendrier(uint32_t C, const TypeCalendrier& ACalendrier) override
    {
        Journal << QStringLiteral("Modifier %1").arg(C);
        if (!Refus.isEmpty())
            return TStatut::Echec(Refus);
        TypeCalendrier c = ACalendrier;
        FBase.XiCalendrier()->ModifierCS(C, c);
        return TStatut::Succes();
    }
    bool SupprimerCalendriers(const std::vector<uint32_t>& ACalendriers) override
    {
        Journal << QStringLiteral("Supprimer %1").arg(ACalendriers.size());
        Courants.push_back(Courant);
        if (!SuppressionConfirmee)
            return false;
        for (uint32_t c : ACalendriers)
            if (!FBase.XiCalendrier()->Get(c).EstParDefaut)
                FBase.XiCalendrier()->DetruireCS(c);
        return true;
    }
    bool ModifierProprietaires(const std::vector<uint32_t>& ACalendriers) override
    {
        Journal << QStringLiteral("Proprietaires %1").arg(ACalendriers.size());
        return true;
    }
    bool ImprimerEntree(const QStringList& AChemin, const std::vector<uint32_t>& ACalendriers) override
    {
        Journal << QStringLiteral("Imprimer ") + AChemin.join(QLatin1Char('.'));
        CalendriersImprimes = ACalendriers;
        return ImpressionDisponible;
    }
    // What the detailed print answers, and the calendars it was handed.
    bool ImpressionDisponible = false;
    std::vector<uint32_t> CalendriersImprimes;
    using THoteEcranJournalEssai::SaisirTexte;
    bool SaisirTexte(TOzMCustomAbstractList* AListe, int32_t ACol, int32_t ARow, int32_t ALongueurMax, bool AObligatoire,
                     TypeToucheDeValidation& AToucheFinale, QString& ATexte) override
    {
        Longueurs.push_back(ALongueurMax);
        return THoteEcranJournalEssai::SaisirTexte(AListe, ACol, ARow, ALongueurMax, AObligatoire, AToucheFinale, ATexte);
    }

    bool Edition = true, Administrateur = true, Filtrage = false;
    // The user's answer to the question the deletion asks itself.
    bool SuppressionConfirmee = true;
    uint32_t Courant = 0;
    std::set<uint32_t> Masques;
    std::vector<int32_t> Longueurs;
    std::vector<uint32_t> Courants;
    // Not empty: the service refuses changes with this reason.
    QString Refus;
    // What making the default calendar the default again answers.
    QString RaisonParDefaut = QStringLiteral("C'est déjà le calendrier par défaut.");

private:
    TBaseXiOV& FBase;
};

} // namespace orv::test
