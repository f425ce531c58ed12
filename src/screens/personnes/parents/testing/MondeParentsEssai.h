/*
 * Stands in for the services and dialogs behind the parents' screens, with everything kept in
 * memory. The constructor fills the reference tables and remembers the numbers they give; queries
 * are then answered from those tables, from fixed values or from flags a test sets. Changes to
 * parents and ties pass through Refuse, which notes the operation and decides whether the table is
 * touched. Dialogs are replaced by a journal entry and a preset answer, so a test sets up the
 * world, runs the screen code, then reads the journal and the tables.
 */
#pragma once
// For tests: a world of the parents' screens over small tables of students, parents and their
// ties (ATables: the parents' test tables of timetable/testing, included by the tests), which records every change asked, alert shown and dialog opened, applies the accepted
// changes to its tables and refuses, with a reason, the operations a test names.

#include "business/relations/AccesUtilisateur.h"
#include "screens/personnes/parents/MondeParents.h"
#include "screens/personnes/parents/RechercheResponsables.h"
#include "screens/testing/HoteEcranEssai.h"
#include "domain/eleves/Eleve.h"
#include "domain/referentiel/Civilite.h"
#include "domain/referentiel/LienParente.h"
#include "domain/referentiel/Profession.h"
#include "timetable/tables/RelationEleveResponsable.h"
#include "timetable/tables/Responsable.h"
#include "platform/rtl/StatutException.h"
#include "timetable/tables/Situation.h"

#include <QStringList>

#include <algorithm>
#include <functional>
#include <set>
#include <vector>

namespace orv::test {

// The tables are a template parameter, so their members are looked up when the world is
// instantiated and this header can do without their definition.
template <class ATables>
struct MondeParentsEssaiSur : THoteEcranEssai<IMondeParents>
{
    MondeParentsEssaiSur()
    {
        // The order matters: CiviliteVide answers the first entry, and tests take "M." by its
        // index 1. A civility added in front would break both.
        for (const char* nom : {"", "M.", "Mme"}) {
            TypeCivilite c;
            c.Nom = QString::fromUtf8(nom);
            Civilites.push_back({T.E.Civilites.CreerCS(c), QString::fromUtf8(nom)});
        }
        // "Père" comes first and "Mère" last; ChoisirReference answers the last entry, so a link
        // added at the end changes its answer.
        for (const char* libelle : {"Père", "Mère"}) {
            TypeLienParente l;
            l.Libelle = QString::fromUtf8(libelle);
            Liens.push_back({T.LiensParente.CreerCS(l), l.Libelle});
        }
        TypeProfession p;
        p.Libelle = QStringLiteral("Artisan");
        Professions.push_back({T.Professions.CreerCS(p), p.Libelle});
        TypeSituation s;
        s.Libelle = QStringLiteral("Salarié");
        Situations.push_back({T.Situations.CreerCS(s), s.Libelle});
    }

    // Declared before the reference lists and built before the constructor's body runs, which
    // creates its records in it.
    ATables T;
    // The references, as stored in the tables: the empty civility first, then "M." and "Mme".
    TListeReferences Civilites;
    // The names of the parental links ("Père", "Mère"), stored in T.LiensParente. T.Liens is
    // something else: the ties between students and parents.
    TListeReferences Liens;
    TListeReferences Professions;
    TListeReferences Situations;
    // These three flags are read at each query, so a test can switch them at any time; a screen
    // already built notices when it asks again.
    bool SMS = true;
    bool SMSApplicable = true;
    bool Courrier = true;
    std::vector<uint32_t> Selection;
    // What was asked, in order ("CreerResponsable", "Alerter:<texte>", "Saisir:1/0/0/1/0" …).
    std::vector<QString> Journal;
    // The operations refused, by name, with the reason "refus <name>".
    std::set<QString> Refus;
    // The parent the identification answers; -1: the first candidate, when there is one.
    int64_t ChoixIdentification = 0;
    // The parents passed to ExtraireResponsable, in call order. They are kept apart from the
    // journal, which gets no entry for an extraction.
    std::vector<uint32_t> Extraits;
    // What the opening of the parent form does (nothing by default).
    std::function<void(const TypeDemandeSaisieResponsable&)> SurSaisie;

    // Parent with mobile and consents; the tie to the student at that level.
    uint32_t Parent(const QString& ANom, const QString& APrenoms, bool ASMS = false, bool ADestinataire = false,
                    const QString& AAdresse1 = QString())
    {
        // The parent is created with names and address, then read back, completed and written
        // under the same number. The mobile number is set for each parent, so a test that needs a
        // parent without one has to clear it.
        const uint32_t n = T.Responsable(ANom, APrenoms, AAdresse1);
        TypeResponsable r;
        T.Responsables.TryGet(n, r);
        r.TelephonePortable.Numero = QStringLiteral("0601020304");
        r.SMSAutorise = ASMS;
        r.DestinataireEnvoiInfo = ADestinataire;
        T.Responsables.ModifierCS(n, r);
        return n;
    }
    // The result of the lookup is not reported: a test that may pass an unknown number should
    // query the table itself.
    TypeResponsable Lire(uint32_t ANumero)
    {
        TypeResponsable r;
        T.Responsables.TryGet(ANumero, r);
        return r;
    }
    // Counts entries equal to the whole text, so "Alerter:" alone finds no alert. The cast makes
    // the count unsigned, as the tests compare it with values such as 1u.
    size_t NombreJournal(const QString& AEntree) const { return size_t(std::count(Journal.begin(), Journal.end(), AEntree)); }

    // Notes the operation; its refusal with the reason "refus <name>" when a test named it.
    TStatut Refuse(const QString& AOperation)
    {
        // Noted before the decision, so the journal holds what was asked, refused operations
        // included; the tables tell what was done. A name stays refused until the test takes it
        // out of Refus.
        Journal.push_back(AOperation);
        if (!Refus.count(AOperation))
            return TStatut::Succes();
        return TStatut::Echec(QStringLiteral("refus ") + AOperation);
    }
    // Unless AOperation is refused, ATable takes ARecord as a new record, whose number is answered.
    template <class Table, class Article>
    TStatutOu<uint32_t> CreerDans(const QString& AOperation, Table& ATable, Article& ARecord)
    {
        // On refusal the function returns before the table is touched, so no number is used up and
        // the status carries the reason.
        if (TStatut s = Refuse(AOperation); !s)
            return s;
        return ATable.CreerCS(ARecord);
    }
    // Unless AOperation is refused, the record ANumero of ATable takes ARecord.
    template <class Table, class Article>
    TStatut ModifierDans(const QString& AOperation, Table& ATable, uint32_t ANumero, Article& ARecord)
    {
        if (TStatut s = Refuse(AOperation); !s)
            return s;
        // Success here means that the operation was not refused; the table's own outcome is not
        // looked at.
        ATable.ModifierCS(ANumero, ARecord);
        return TStatut::Succes();
    }
    // Unless AOperation is refused, each parent of AResponsables takes the change.
    template <class F>
    TStatut ChangerResponsables(const QString& AOperation, const std::vector<uint32_t>& AResponsables, F&& AChanger)
    {
        // One decision and one journal entry for the whole list: a refusal changes no parent at
        // all. An empty list is noted too and succeeds.
        if (TStatut s = Refuse(AOperation); !s)
            return s;
        for (const uint32_t n : AResponsables) {
            // Reads, changes and writes back the full record, so the fields AChanger leaves alone
            // keep their stored values.
            TypeResponsable r = Lire(n);
            AChanger(r);
            T.Responsables.ModifierCS(n, r);
        }
        return TStatut::Succes();
    }

    // ---- the shared identity answers
    bool ApplicationClient() override { return false; }
    bool AvecProvinces() override { return false; }
    bool TerminerSaisieDynamique() override { return false; }
    // The first entry with that number wins. An unknown number gives an empty text, the same
    // answer as for the empty civility, so the text alone doesn't tell the two apart.
    static QString TexteDe(const TListeReferences& AListe, uint32_t ANumero)
    {
        for (const TypeEntreeReference& e : AListe)
            if (e.Numero == ANumero)
                return e.Texte;
        return {};
    }
    QString TexteCivilite(uint32_t ANumero) override { return TexteDe(Civilites, ANumero); }
    // Number 5 is the place that Liste offers under Lieux; the two have to stay in step, or a
    // chosen place would show no name.
    QString LibelleLieu(uint32_t ANumero) override { return ANumero == 5 ? QStringLiteral("Lyon") : QString(); }
    QString NomPays(uint32_t ANumero) override { return ANumero ? QStringLiteral("France") : QString(); }
    QString Nationalite(uint32_t) override { return {}; }
    QString NomProvince(uint32_t) override { return {}; }
    QString IndicatifSMSDefaut() override { return QStringLiteral("33"); }
    uint32_t CiviliteVide() override { return Civilites.front().Numero; }
    TListeReferences Liste(TypeListeReference AListe) override
    {
        switch (AListe) {
        case TypeListeReference::Civilites: return Civilites;
        case TypeListeReference::Lieux: return {{0, {}}, {5, QStringLiteral("Lyon")}};
        case TypeListeReference::PaysParNom: return {{0, {}}, {4, QStringLiteral("France")}};
        // Other lists hold a single blank entry with number 0, so a caller that expects at least
        // one line finds it.
        default: return {{0, {}}};
        }
    }
    uint32_t EditerListe(TypeListeEditable) override { return 0; }
    void RafraichirAffichageCourant(bool AAvecListePrimaire) override
    {
        // The base class runs its own version first, then the journal gets its entry; Bip and
        // Message follow the same order.
        THoteEcranEssai<IMondeParents>::RafraichirAffichageCourant(AAvecListePrimaire);
        Journal.push_back(QStringLiteral("ActualiserAffichage"));
    }
    void MettreAJourLignesSelection() override {}
    // Leaves no trace, unlike PublipostageResponsable, which notes the kind of mailing and the
    // parent.
    void Publipostage(TypePublipostageIdentite) override {}
    void Bip() override
    {
        THoteEcranEssai<IMondeParents>::Bip();
        Journal.push_back(QStringLiteral("Bip"));
    }
    void Message(const QString& ATexte, const QString& ATitre) override
    {
        THoteEcranEssai<IMondeParents>::Message(ATexte, ATitre);
        Journal.push_back(QStringLiteral("Alerter:") + ATexte);
    }

    // ---- the parents' answers
    bool DroitSMS() override { return SMS; }
    // The right, and the SMS command applies to the current display.
    bool EnvoiSMSDisponible() override { return SMS && SMSApplicable; }
    bool DroitCourrier() override { return Courrier; }
    std::vector<uint32_t> ElevesSelectionnes() override { return Selection; }
    bool LireResponsable(uint32_t ANumero, TypeResponsable& AResponsable) override
    {
        // Number 0 means no parent: it answers false without asking the table and leaves
        // AResponsable as it was. LireRelation treats ties the same way.
        return ANumero != 0 && T.Responsables.TryGet(ANumero, AResponsable);
    }
    bool LireRelation(uint32_t ANumero, TypeRelationEleveResponsable& ARelation) override
    {
        return ANumero != 0 && T.Liens.TryGet(ANumero, ARelation);
    }
    std::vector<uint32_t> RelationsEleve(uint32_t AEleve) override { return T.Liens.NumerosArticlesDEleveNumero(AEleve); }
    std::vector<uint32_t> ElevesDeResponsable(uint32_t AResponsable) override
    {
        return T.Liens.NumerosElevesDeResponsableNumero(AResponsable);
    }
    QString NomEleve(uint32_t AEleve) override
    {
        TypeEleve e;
        if (!T.E.Eleves->TryGet(AEleve, e))
            return {};
        // Gives "DURAND Léo", or "DURAND" without a trailing space when there is no first name.
        return e.Prenom.isEmpty() ? e.Nom : e.Nom + u' ' + e.Prenom;
    }
    std::vector<uint32_t> CandidatsResponsables(const TypeResponsable& ATape, uint32_t AAutre) override
    {
        // Runs the program's own search over the test tables, so the candidates follow its rules
        // rather than a preset list.
        return ChercherCandidatsResponsables(T.Responsables, ATape, AAutre);
    }
    QStringList NomsConnus() override { return {QStringLiteral("DUPONT"), QStringLiteral("MARTIN")}; }
    TListeReferences ListeParent(TypeReferenceParent AListe) override
    {
        if (AListe == TypeReferenceParent::LienParente)
            return Liens;
        if (AListe == TypeReferenceParent::Profession)
            return Professions;
        // Any value other than the two tested above gets the situations, so a new kind of
        // reference would need its own test here.
        return Situations;
    }
    QString LibelleParent(TypeReferenceParent AListe, uint32_t ANumero) override
    {
        return TexteDe(ListeParent(AListe), ANumero);
    }
    bool ChoisirReference(TypeReferenceParent, uint32_t& ANumero) override
    {
        Journal.push_back(QStringLiteral("ChoisirReference"));
        // Whatever list is asked for, the answer is the number of "Mère" and the choice counts as
        // confirmed; the number makes sense for the parental links alone.
        ANumero = Liens.back().Numero;
        return true;
    }
    TStatutOu<uint32_t> CreerResponsable(TypeResponsable& AResponsable) override
    {
        return CreerDans(QStringLiteral("CreerResponsable"), T.Responsables, AResponsable);
    }
    TStatut ModifierResponsable(uint32_t ANumero, TypeResponsable& AResponsable) override
    {
        return ModifierDans(QStringLiteral("ModifierResponsable"), T.Responsables, ANumero, AResponsable);
    }
    TStatutOu<uint32_t> CreerRelation(TypeRelationEleveResponsable& ARelation) override
    {
        return CreerDans(QStringLiteral("CreerRelation"), T.Liens, ARelation);
    }
    TStatut ModifierRelation(uint32_t ANumero, TypeRelationEleveResponsable& ARelation) override
    {
        return ModifierDans(QStringLiteral("ModifierRelation"), T.Liens, ANumero, ARelation);
    }
    TStatut SupprimerRelation(uint32_t ANumero) override
    {
        if (TStatut s = Refuse(QStringLiteral("SupprimerRelation")); !s)
            return s;
        // An unknown tie is refused without a reason, as a service that raised nothing.
        return T.Liens.DetruireArticle(ANumero) ? TStatut::Succes() : TStatut::Echec(MsgEchecSansRaison());
    }
    // Refused under its own name: naming "SupprimerRelation" in Refus does not block this one, nor
    // the reverse. An unknown tie in the list doesn't turn the result into a failure, whereas the
    // single deletion reports it.
    TStatut SupprimerRelations(const std::vector<uint32_t>& ARelations) override
    {
        if (TStatut s = Refuse(QStringLiteral("SupprimerRelations")); !s)
            return s;
        for (const uint32_t n : ARelations)
            T.Liens.DetruireArticle(n);
        return TStatut::Succes();
    }
    TStatut ModifierSMSResponsables(const std::vector<uint32_t>& AResponsables, bool AValeur) override
    {
        // The operation's name is shorter than the method's: Refus must hold "ModifierSMS", and
        // "ModifierDestinataire" for the method below.
        return ChangerResponsables(QStringLiteral("ModifierSMS"), AResponsables,
                                   [&](TypeResponsable& r) { r.SMSAutorise = AValeur; });
    }
    TStatut ModifierDestinataireResponsables(const std::vector<uint32_t>& AResponsables, bool AValeur) override
    {
        return ChangerResponsables(QStringLiteral("ModifierDestinataire"), AResponsables,
                                   [&](TypeResponsable& r) { r.DestinataireEnvoiInfo = AValeur; });
    }
    void ExtraireResponsable(uint32_t ANumero) override { Extraits.push_back(ANumero); }
    bool Confirmer(const QString& AQuestion) override
    {
        // The question is noted before the base class gives the answer, so it is in the journal
        // whether the answer is yes or no.
        Journal.push_back(QStringLiteral("Confirmer:") + AQuestion);
        return THoteEcranEssai<IMondeParents>::Confirmer(AQuestion);
    }
    void PublipostageResponsable(TypePublipostageIdentite AGenre, uint32_t AResponsable) override
    {
        Journal.push_back((AGenre == TypePublipostageIdentite::SMS ? QStringLiteral("PublipostageSMS:")
                                                                   : QStringLiteral("PublipostageCourrier:")) +
                          QString::number(AResponsable));
    }
    void SaisirResponsable(const TypeDemandeSaisieResponsable& ADemande) override
    {
        Journal.push_back(QStringLiteral("Saisir:%1/%2/%3/%4/%5")
                              .arg(ADemande.Eleve)
                              .arg(ADemande.Relation)
                              .arg(ADemande.RelationAutre)
                              .arg(ADemande.Niveau)
                              .arg(int(ADemande.Copie)));
        // Called after the entry is noted and before control returns, so a test can change the
        // tables as the form would and the caller's next reading sees it. The test for an empty
        // function is needed, since calling one throws std::bad_function_call.
        if (SurSaisie)
            SurSaisie(ADemande);
    }
    uint32_t IdentifierResponsable(const TypeResponsable& ATape, uint32_t AAutre) override
    {
        Journal.push_back(QStringLiteral("Identifier"));
        // A preset choice, 0 included, is answered as it stands without any search. With -1 the
        // candidates are searched and the first is answered, or 0 when there is none. The signed
        // 64-bit type leaves room for -1 beside every 32-bit number.
        if (ChoixIdentification >= 0)
            return uint32_t(ChoixIdentification);
        const std::vector<uint32_t> c = CandidatsResponsables(ATape, AAutre);
        return c.empty() ? 0 : c.front();
    }
};

// This declaration is enough to name the alias. A test that creates a MondeParentsEssai needs the
// full definition of the tables, because T is held by value.
class TTablesResponsablesEssai;
using MondeParentsEssai = MondeParentsEssaiSur<TTablesResponsablesEssai>;

} // namespace orv::test
