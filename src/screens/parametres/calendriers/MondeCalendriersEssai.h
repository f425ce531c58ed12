/*
 * Plays the calendars page's surroundings from plain public fields, which a test sets before
 * acting and reads afterwards. Calendar changes really go to the table of the base given at
 * construction, so a test can check both the stored calendars and the journal. Service calls,
 * beeps and messages share that one journal, which therefore shows their relative order. A service
 * call is noted before its outcome is decided, so refused and cancelled requests appear too.
 */
#pragma once
// For tests and benches: the calendars page's world over a test base, recording what the page
// asks (the journal), answering the in-place name inputs from a queue, keeping the user's hidden
// calendars and current calendar, and making, renaming and deleting calendars in the base's
// table as the calendar service would (a name already used is refused; the default calendar is
// never deleted).
//
//   test::TMondeCalendriersEssai monde(*f.Base);
//   monde.Saisies = {QStringLiteral("Semestres")};
//
// Threads: one thread, the test's.

#include "domain/referentiel/Calendrier.h"
#include "screens/parametres/calendriers/MondeCalendriers.h"
#include "timetable/base/BaseXiOV.h"

#include <QString>
#include <QStringList>

#include <deque>
#include <set>
#include <vector>

namespace orv::test {

// The base is held by reference and not owned: it must outlive this object.
class TMondeCalendriersEssai : public IMondeCalendriers
{
public:
    explicit TMondeCalendriersEssai(TBaseXiOV& ABase) : FBase(ABase) {}

    TBaseXiOV& Base() override { return FBase; }
    bool Consultation() override { return EnConsultation; }
    bool EditionCalendrierAutorisee() override { return Edition; }
    bool AdministrateurProfilServeur() override { return Administrateur; }
    bool ImpressionAutorisee() override { return true; }
    // Only hidden calendars are stored, so a calendar just created is visible without any entry.
    bool CalendrierVisible(uint32_t C) override { return Masques.count(C) == 0; }
    // With filtering off, hidden calendars count as visible too.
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
    // Negative: the main window has no current calendar.
    int32_t RangCalendrierFenetrePrincipale() override { return -1; }

    // ACree is written only on success. A forced refusal comes before the duplicate check, so its
    // reason wins when both apply.
    TStatut CreerCalendrier(const QString& ALibelle, uint32_t AModele, uint32_t& ACree) override
    {
        Journal << QStringLiteral("Creer %1 %2").arg(ALibelle).arg(AModele);
        if (!Refus.isEmpty())
            return TStatut::Echec(Refus);
        if (FBase.XiCalendrier()->NumeroArticleDeLibelle(ALibelle) != 0)
            return TStatut::Echec(QStringLiteral("libellé en double"));
        TypeCalendrier c;
        FBase.XiCalendrier()->InitialiserArticle(c);
        // A model replaces the whole initialised record. The name and the default mark are
        // therefore set after it; otherwise copying the default calendar would give a second
        // default.
        if (AModele != 0)
            c = FBase.XiCalendrier()->Get(AModele);
        c.Libelle = ALibelle;
        c.EstParDefaut = false;
        ACree = FBase.XiCalendrier()->CreerCS(c);
        return TStatut::Succes();
    }
    bool ModifierLibelleCalendrier(uint32_t C, const QString& ALibelle) override
    {
        Journal << QStringLiteral("Renommer %1").arg(ALibelle);
        // The lookup covers the whole table, so a calendar's own present name is refused as well.
        if (FBase.XiCalendrier()->NumeroArticleDeLibelle(ALibelle) != 0)
            return false;
        TypeCalendrier c = FBase.XiCalendrier()->Get(C);
        c.Libelle = ALibelle;
        FBase.XiCalendrier()->ModifierCS(C, c);
        return true;
    }
    bool ModifierCalendrierParDefaut(uint32_t C, QString& ARaison) override
    {
        Journal << QStringLiteral("ParDefaut %1").arg(C);
        const uint32_t ancien = FBase.XiCalendrier()->NumeroDuCalendrierParDefaut();
        // Nothing is written in this case; ARaison is filled only here.
        if (ancien == C) {
            ARaison = QStringLiteral("C'est déjà le calendrier par défaut.");
            return false;
        }
        // Both records are rewritten to keep a single default. With 3 as the default and C at 7,
        // calendar 3 gets false, then calendar 7 gets true.
        for (uint32_t n : {ancien, C}) {
            TypeCalendrier c = FBase.XiCalendrier()->Get(n);
            c.EstParDefaut = n == C;
            FBase.XiCalendrier()->ModifierCS(n, c);
        }
        return true;
    }
    TStatut ModifierCalendrier(uint32_t C, const TypeCalendrier& ACalendrier) override
    {
        Journal << QStringLiteral("Modifier %1").arg(C);
        if (!Refus.isEmpty())
            return TStatut::Echec(Refus);
        // The change is made from a local copy, so the caller's record stays as it was.
        TypeCalendrier c = ACalendrier;
        FBase.XiCalendrier()->ModifierCS(C, c);
        return TStatut::Succes();
    }
    // The journal holds the number asked for, not the number deleted: three calendars including
    // the default one give "Supprimer 3" but two deletions. The answer is the user's confirmation,
    // so it is true even when nothing was deleted.
    bool SupprimerCalendriers(const std::vector<uint32_t>& ACalendriers) override
    {
        Journal << QStringLiteral("Supprimer %1").arg(ACalendriers.size());
        // Noted before the confirmation, so a test sees which calendar was current at the time of
        // the request even if it was cancelled.
        Courants.push_back(Courant);
        if (!Confirmer)
            return false;
        for (uint32_t c : ACalendriers)
            if (!FBase.XiCalendrier()->Get(c).EstParDefaut)
                FBase.XiCalendrier()->DetruireCS(c);
        return true;
    }
    // Answers as a validated dialog, but changes no owner.
    bool ModifierProprietaires(const std::vector<uint32_t>& ACalendriers) override
    {
        Journal << QStringLiteral("Proprietaires %1").arg(ACalendriers.size());
        return true;
    }
    bool ImprimerEntree(const QStringList& AChemin) override
    {
        // The path is noted with dots between its parts: "A" and "B" give "Imprimer A.B".
        Journal << QStringLiteral("Imprimer ") + AChemin.join(QLatin1Char('.'));
        return false;
    }
    void Bip() override { Journal << QStringLiteral("Bip"); }
    void Message(const QString& AMessage) override { Journal << QStringLiteral("Message ") + AMessage; }
    void RafraichirAffichageCourant() override { Journal << QStringLiteral("Rafraichir"); }
    // Each call uses up one queued text. An empty queue returns false and leaves ATexte alone,
    // which reads as giving up and so ends a loop that asks again after a refusal. The length is
    // recorded and the key set to tvRetour in both cases.
    bool SaisirTexte(TOzMCustomAbstractList*, int32_t, int32_t, int32_t ALongueurMax, TypeToucheDeValidation& ATouche,
                     QString& ATexte) override
    {
        Longueurs.push_back(ALongueurMax);
        ATouche = TypeToucheDeValidation::tvRetour;
        if (Saisies.empty())
            return false;
        // The in-place editor keeps at most ALongueurMax characters.
        ATexte = Saisies.front().left(ALongueurMax);
        Saisies.pop_front();
        return true;
    }

    // By default the user may edit, administers the profile, has no filtering and confirms
    // deletions.
    bool EnConsultation = false, Edition = true, Administrateur = true, Filtrage = false, Confirmer = true;
    uint32_t Courant = 0;
    std::set<uint32_t> Masques;
    // Taken from the front: queue a refused name first, then the one to be accepted.
    std::deque<QString> Saisies;
    std::vector<int32_t> Longueurs;
    // One entry per deletion request, in call order.
    std::vector<uint32_t> Courants;
    QStringList Journal;
    // Not empty: the service refuses changes with this reason.
    QString Refus;

private:
    TBaseXiOV& FBase;
};

} // namespace orv::test
