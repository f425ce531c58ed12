/*
 * Stands in for the session in tests of the teacher-status page. Most operations first ask Journal
 * whether they are accepted, answer RefusEssai() if not, and otherwise change Statuts_ or a flag,
 * so a refusal leaves the data untouched. Statuses are reached by number through Statut, which
 * relies on the numbering done by Ajouter. The block's service shares Bloc and Journal with the
 * world, so a test checks both through the same public fields.
 */
#pragma once
// For tests and benches: the world of the apprenticeship-centre page as spies. The statuses and
// the statuses' block live in memory; each operation notes its call ("ModifierChampStatut 2 6
// 1667") and changes them as the teacher-quota rules would, or answers a refusal for the
// operations named in Refuser; the deletion's question answers as set. Translations answer
// nothing, so the page shows its French texts.

#include "core/objet/ObjetInterfacable.h"
#include "domain/parametres/ParametresStatutProfesseur.h"
#include "domain/referentiel/StatutProfesseur.h"
#include "screens/parametres/securite/MondeStatutsEnseignants.h"
#include "screens/testing/JournalOperationsEssai.h"
#include "services/referentiel/InterfacesParametres.h"

#include <QStringList>

#include <algorithm>
#include <vector>

namespace orv::test {

// Gives refusals as a failed status, since the operations of this world answer a TStatut instead
// of raising.
inline TStatut RefusEssai()
{
    return TStatut::Echec(RaisonRefusEssai());
}

// Works on the world's own block and journal by reference, so it is valid only as long as that
// world.
class TServiceParametresStatutEssai : public TObjetInterfacable, public virtual IServiceParametresStatutProfesseur
{
public:
    ORV_INTERFACES(TObjetInterfacable, IServiceParametresStatutProfesseur)
    TServiceParametresStatutEssai(TParametresStatutProfesseur& ABloc, TJournalOperationsEssai& AJournal)
        : Bloc(ABloc), Journal(AJournal)
    {
    }

    void ModifierNbMoisParDefaut(int32_t A) override { Ecrire("ModifierNbMoisParDefaut", A, Bloc.FNbMoisParDefaut); }
    void ModifierT3MinParDefaut(int32_t A) override { Ecrire("ModifierT3MinParDefaut", A, Bloc.FT3Min); }
    void ModifierCycleT1(int32_t A) override { Ecrire("ModifierCycleT1", A, Bloc.FCycleT1); }
    void ModifierSeuilHSS(int32_t A) override { Ecrire("ModifierSeuilHSS", A, Bloc.FSeuilHSS); }
    void ModifierMaxHSS(int32_t A) override { Ecrire("ModifierMaxHSS", A, Bloc.FMaxHSS); }
    void ModifierSeuilHSA(int32_t A) override { Ecrire("ModifierSeuilHSA", A, Bloc.FSeuilHSA); }
    void ModifierMaxHSA(int32_t A) override { Ecrire("ModifierMaxHSA", A, Bloc.FMaxHSA); }

    // Takes the field by reference, so that one helper serves the seven setters. The assignment is
    // passed to Noter as a callback rather than made here, which ties the change to the noting of
    // the call.
    void Ecrire(const char* AOperation, int32_t AValeur, int32_t& AChamp)
    {
        Journal.Noter(QString::fromLatin1(AOperation), QString::number(AValeur), [&] { AChamp = AValeur; });
    }

    TParametresStatutProfesseur& Bloc;
    TJournalOperationsEssai& Journal;
};

class TMondeStatutsEnseignantsEssai : public IMondeStatutsEnseignants
{
public:
    // Three statuses: "Temps plein" (the default, built in), "Mi-temps" and "Vacataire".
    TMondeStatutsEnseignantsEssai()
    {
        // The three sets of figures are consistent for ApportHebdomadaireIncoherent: 34 × 1500 +
        // 9000 = 60000, 30 × 1000 = 30000 and 20 × 1000 = 20000. A test that wants an inconsistent
        // status has to change one of them.
        Ajouter(QStringLiteral("Temps plein"), 60000, 34, 1500, 9000);
        Ajouter(QStringLiteral("Mi-temps"), 30000, 30, 1000, 0);
        Ajouter(QStringLiteral("Vacataire"), 20000, 20, 1000, 0);
        Statuts_[0].Defaut = true;
    }

    void Ajouter(const QString& ANom, int32_t AQuotite, uint32_t ASemaines, int32_t AHebdo, int32_t AT2)
    {
        TypeStatutProfesseur s;
        // Numbers start at 1 and equal the position plus one, which leaves 0 free to mean "no
        // status" in StatutDeNom.
        s.Ident = uint32_t(Statuts_.size() + 1);
        s.Nom.DepuisChaine(ANom);
        s.Quotite = AQuotite;
        s.QuotiteHebdomadaire = AHebdo;
        s.T2Forfait = AT2;
        // The weeks worked run from week 1 without a gap, so ASemaines is both the last week and
        // their count.
        s.DomaineApplication.AjouterIntervalle(1, ASemaines);
        Statuts_.push_back(s);
    }
    // Turns a number back into a position without a bounds check: AIdent must be at least 1 and
    // follow the numbering of Ajouter. The reference is good until Statuts_ next grows or shrinks.
    TypeStatutProfesseur& Statut(uint32_t AIdent) { return Statuts_[AIdent - 1]; }

    bool AdministrateurProfil() const override { return Administrateur; }
    bool ModificationAutorisee() const override { return Modification; }
    bool ActivationCFA() const override { return Active; }
    TStatut ModifierActivationCFA(bool A) override
    {
        // Asked before any change, with the arguments as text for the journal. The other TStatut
        // operations follow the same order.
        if (!Journal.Accepter(QStringLiteral("ModifierActivationCFA"), QString::number(int(A))))
            return RefusEssai();
        Active = A;
        return TStatut::Succes();
    }
    std::vector<TypeStatutProfesseur> Statuts() const override { return Statuts_; }
    // Only status 1, "Temps plein", plays the built-in status whose name is fixed.
    bool NomModifiable(uint32_t A) const override { return A != 1; }
    // The same text for any status, whatever its quota.
    QString TexteCoefficient(uint32_t) const override { return QStringLiteral("150,00"); }
    uint32_t StatutDeNom(const QString& ANom) const override
    {
        // Case is ignored, so "mi-temps" finds status 2; with duplicate names the first in table
        // order wins.
        for (const TypeStatutProfesseur& s : Statuts_)
            if (s.Nom.EnChaine().compare(ANom, Qt::CaseInsensitive) == 0)
                return s.Ident;
        return 0;
    }
    TStatut CreerStatut(const QString& ANom, int32_t AQuotite, int32_t AT1, int32_t AT3) override
    {
        if (!Journal.Accepter(QStringLiteral("CreerStatut"),
                           QStringLiteral("%1 %2 %3 %4").arg(ANom).arg(AQuotite).arg(AT1).arg(AT3)))
            return RefusEssai();
        // AT1 and AT3 appear in the journal but are not stored in the new status. It gets 41 weeks
        // of 3500 and no T2, that is 143500, so a status created with a quota of 60000 is reported
        // as inconsistent.
        Ajouter(ANom, AQuotite, 41, 3500, 0);
        return TStatut::Succes();
    }
    TStatut ModifierNomStatut(uint32_t A, const QString& ANom) override
    {
        if (!Journal.Accepter(QStringLiteral("ModifierNomStatut"), QStringLiteral("%1 %2").arg(A).arg(ANom)))
            return RefusEssai();
        Statut(A).Nom.DepuisChaine(ANom);
        return TStatut::Succes();
    }
    TStatut ModifierChampStatut(uint32_t A, TypeChampStatut AChamp, int32_t AValeur) override
    {
        // The field is noted as the integer value of its enumerator, so a test's expected text
        // depends on the order of TypeChampStatut.
        if (!Journal.Accepter(QStringLiteral("ModifierChampStatut"), QStringLiteral("%1 %2 %3").arg(A).arg(int(AChamp)).arg(AValeur)))
            return RefusEssai();
        TypeStatutProfesseur& s = Statut(A);
        switch (AChamp) {
        case TypeChampStatut::Quotite: s.Quotite = AValeur; break;
        case TypeChampStatut::T1: s.T1 = AValeur; break;
        case TypeChampStatut::T2Forfait: s.T2Forfait = AValeur; break;
        case TypeChampStatut::T3: s.T3 = AValeur; break;
        case TypeChampStatut::MaxT1ParSemaine: s.MaxT1ParSemaine = AValeur; break;
        case TypeChampStatut::MaxT1ParCycle: s.MaxT1ParCycle = AValeur; break;
        case TypeChampStatut::QuotiteHebdo: s.QuotiteHebdomadaire = AValeur; break;
        }
        return TStatut::Succes();
    }
    TStatut ModifierDomainesStatuts(const std::vector<uint32_t>& AStatuts, const TypeDomaine& AAjouter,
                                    const TypeDomaine& AEnlever) override
    {
        // Only the added and removed weeks are noted, not the statuses concerned; a test checks
        // those on the statuses themselves.
        if (!Journal.Accepter(QStringLiteral("ModifierDomainesStatuts"), AAjouter.EnChaine() + QLatin1Char(' ') + AEnlever.EnChaine()))
            return RefusEssai();
        for (uint32_t n : AStatuts) {
            TypeDomaine& d = Statut(n).DomaineApplication;
            // Adds first, then removes, so a week present in both domains ends up removed. Weeks 1
            // to 30 with 31 to 34 added and 1 to 2 removed become 3 to 34.
            d = TypeDomaine((d.Masquee() | AAjouter.Masquee()) & ~AEnlever.Masquee());
        }
        return TStatut::Succes();
    }
    TStatut DefinirStatutParDefaut(uint32_t A) override
    {
        if (!Journal.Accepter(QStringLiteral("DefinirStatutParDefaut"), QString::number(A)))
            return RefusEssai();
        // Rewrites the flag of every status, which clears the previous default in the same pass. A
        // number that matches none leaves no default.
        for (TypeStatutProfesseur& s : Statuts_)
            s.Defaut = s.Ident == A;
        return TStatut::Succes();
    }
    bool SupprimerStatutsAvecConfirmation(const std::vector<uint32_t>& AStatuts) override
    {
        QStringList numeros;
        for (uint32_t n : AStatuts)
            numeros << QString::number(n);
        (void)Journal.Accepter(QStringLiteral("SupprimerStatutsAvecConfirmation"), numeros.join(QLatin1Char(',')));
        if (!AccepterSuppression)
            return false;
        // The statuses left keep their order and their numbers. The answer is true once the
        // question is accepted, even if no number matched.
        Statuts_.erase(std::remove_if(Statuts_.begin(), Statuts_.end(),
                                      [&](const TypeStatutProfesseur& s) {
                                          return std::find(AStatuts.begin(), AStatuts.end(), s.Ident) != AStatuts.end();
                                      }),
                       Statuts_.end());
        return true;
    }
    const TParametresStatutProfesseur* ParametresStatut() const override { return &Bloc; }
    IPtr<IServiceParametresStatutProfesseur> ServiceParametresStatut() override
    {
        // A new service at each call, over the same block, so changes made through one are seen by
        // the next and by ParametresStatut().
        return CreerPartage<TServiceParametresStatutEssai>(Bloc, Journal);
    }
    // A fixed Monday, 31 August 2026, so that week dates do not depend on the day the test runs.
    TDateTime PremierLundi() const override { return EncodeDate(2026, 8, 31); }
    bool SemainesCalendaires() const override { return false; }
    QString TexteSemaineAvecDates(uint32_t A) const override { return QStringLiteral("Semaine %1").arg(A); }
    void Alerter(const QString& AMessage) override { Messages << AMessage; }
    QString Traduire(QStringView) const override { return {}; }

    TJournalOperationsEssai Journal;
    std::vector<TypeStatutProfesseur> Statuts_;
    TParametresStatutProfesseur Bloc;
    bool Administrateur = true;
    bool Modification = true;
    bool Active = true;
    // Set to false, it plays a user who answers no to the deletion question.
    bool AccepterSuppression = true;
    QStringList Messages;
};

} // namespace orv::test
