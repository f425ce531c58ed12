/*
 * Answers the lists' queries from public maps and flags that the test fills directly or through
 * AjouterEleve and AjouterAbsence. The queries read those maps at each call, so a change made
 * between two calls shows in the next answer. A map lookup that finds nothing gives a neutral
 * result (false, zero, empty text) instead of failing. Membership, entry dates and exit dates come
 * from one map sorted by resource, then student. Records are independent: nothing is derived from
 * one map to complete another, so a test sets each fact it relies on.
 */
#pragma once
// For tests and benches: a world of the student lists over plain maps the test fills (students,
// promotions and their members, sub-families of one family, absences, templates, hours), with
// a counter of the texts asked for.
//
//   test::TMondeListesEtudiantsEssai monde;
//   const uint32_t dupont = monde.AjouterEleve(QStringLiteral("Dupont"), QStringLiteral("Léa"));
//   TAffichageListeEtudiant liste(monde, TypeColonneEleve::ColEleveNom, TypeColonneEleve::ColElevePrenom, {}, false);

#include "screens/listes/etudiants/MondeListesEtudiants.h"

#include <functional>
#include <map>
#include <set>

namespace orv::test {

class TMondeListesEtudiantsEssai : public IMondeListesEtudiants
{
public:
    struct TypeEleveEssai
    {
        // What Eleve() copies out; the fields below answer the separate queries and stay unseen in
        // that copy.
        TypeEleve Eleve;
        // A column missing here reads as empty text. The name and first name given to AjouterEleve
        // are not copied in, so a test that reads those columns through TexteEleve fills them
        // itself.
        std::map<TypeColonneEleve, QString> Textes;
        // Plain counts, not computed from Membres: making the student a member of a class leaves
        // them unchanged.
        uint32_t Classes = 0, TDs = 0, Options = 0;
        int32_t JoursPresence = 0;
        // Answers EleveEstVisible only. ElevesSelonExtraction looks at Eleve.EstVisualisable and
        // the absence filter at FiltrageVisible, so hiding a student everywhere takes all three.
        bool Visible = true;
        bool FiltrageVisible = true;
        std::vector<uint32_t> SousFamilles;
        QString Promotions;
    };

    uint32_t AjouterEleve(const QString& ANom, const QString& APrenom, bool AExtrait = true)
    {
        // Incremented before use, so numbering starts at 1 and leaves 0 free for "every student"
        // in AbsencesSurDomaine.
        const uint32_t n = ++FDernierEleve;
        TypeEleveEssai& e = Eleves[n];
        // The Ident differs from the number (student 1 has Ident 1001), so code that takes one for
        // the other misses its student.
        e.Eleve.Ident = 1000 + n;
        e.Eleve.Nom = ANom;
        e.Eleve.Prenom = APrenom;
        e.Eleve.EstExtrait = AExtrait;
        e.Eleve.EstVisualisable = true;
        // One class by default, which keeps EleveSansClasseNiPartie false until the test sets
        // Classes back to 0.
        e.Classes = 1;
        return n;
    }
    // Records an absence held in a single week and returns its number. The student is not checked,
    // and an absence over several weeks needs SemaineFin changed afterwards in Absences.
    uint32_t AjouterAbsence(uint32_t AEleve, uint32_t ASemaine, uint32_t APlaceDebut, uint32_t APlaceFin,
                            bool AReglee = false)
    {
        const uint32_t n = ++FDerniereAbsence;
        TypeAbsenceEleve& a = Absences[n];
        a.Ident = 5000 + n;
        a.NumeroEleve = AEleve;
        a.SemaineDebut = a.SemaineFin = ASemaine;
        a.PlaceDebut = APlaceDebut;
        a.PlaceFin = APlaceFin;
        a.Reglee = AReglee;
        return n;
    }

    // ---- students
    bool Eleve(uint32_t ANumero, TypeEleve& AEleve) const override
    {
        const auto it = Eleves.find(ANumero);
        if (it == Eleves.end())
            return false;
        // AEleve is written only on success; on false the caller's record keeps what it held.
        AEleve = it->second.Eleve;
        return true;
    }
    std::vector<uint32_t> ElevesSelonExtraction(bool AExtraits) const override
    {
        std::vector<uint32_t> r;
        // The map's order gives ascending numbers. A student who is not EstVisualisable appears in
        // neither the extracted nor the other list.
        for (const auto& [n, e] : Eleves)
            if (e.Eleve.EstVisualisable && e.Eleve.EstExtrait == AExtraits)
                r.push_back(n);
        return r;
    }
    QString NomEtudiant(uint32_t ANumero) const override
    {
        const auto it = Eleves.find(ANumero);
        return it == Eleves.end() ? QString() : it->second.Eleve.Nom + QLatin1Char(' ') + it->second.Eleve.Prenom;
    }
    TDateTime DateDuJour() const override { return Aujourdhui; }

    // ---- promotions
    bool EstUnGroupe(uint32_t ARessource) const override { return Groupes.count(ARessource) != 0; }
    std::vector<uint32_t> ComposantesDuGroupe(uint32_t AGroupe) const override
    {
        // A group entered with no components also gives an empty vector, so only EstUnGroupe tells
        // it from an unknown resource.
        const auto it = Groupes.find(AGroupe);
        return it == Groupes.end() ? std::vector<uint32_t>() : it->second;
    }
    std::vector<uint32_t> ElevesDeRessource(uint32_t ARessource) const override
    {
        // The members are sorted by resource: only that resource's range is walked.
        std::vector<uint32_t> r;
        // Student 0 sorts before any real member, so lower_bound lands on the resource's first
        // one. Dates are not looked at: former members are returned too.
        for (auto it = Membres.lower_bound({ARessource, 0}); it != Membres.end() && it->first.first == ARessource; ++it)
            r.push_back(it->first.second);
        return r;
    }
    bool ElevePresentDansLaPromoALaDate(uint32_t AEleve, uint32_t APromo, TDateTime ADate) const override
    {
        const auto it = Membres.find({APromo, AEleve});
        // Both bounds are inclusive and 0 leaves a side open. With entry 46200 and exit 46290,
        // date 46290 is present and 46300 is not; with exit 0, both are.
        return it != Membres.end() && (it->second.first == 0 || it->second.first <= ADate)
               && (it->second.second == 0 || it->second.second >= ADate);
    }
    std::vector<uint32_t> ElevesDeRessourceDansLeDomaine(uint32_t ARessource, const TypeDomaine& ADomaine) const override
    {
        // Only the emptiness of the domain counts: any non-empty one returns all members, whatever
        // their dates.
        return ADomaine.EstVide() ? std::vector<uint32_t>() : ElevesDeRessource(ARessource);
    }

    // ---- rubrics
    uint32_t NumeroFamilleDIdent(uint32_t AIdent) const override { return AIdent == IdentFamille ? NumeroFamille : 0; }
    std::vector<uint32_t> SousFamillesDEleve(uint32_t AFamille, uint32_t AEleve) const override
    {
        const auto it = Eleves.find(AEleve);
        return AFamille == NumeroFamille && it != Eleves.end() ? it->second.SousFamilles : std::vector<uint32_t>();
    }
    QString NomSousFamille(uint32_t ASousFamille) const override
    {
        const auto it = SousFamilles.find(ASousFamille);
        return it == SousFamilles.end() ? QString() : it->second;
    }
    bool RubriqueDeployee(uint32_t ARubrique) const override { return Deployees.count(ARubrique) != 0; }
    void DefinirDeployee(uint32_t ARubrique, bool ADeployee) override
    {
        if (ADeployee)
            Deployees.insert(ARubrique);
        else
            Deployees.erase(ARubrique);
    }

    // ---- cells
    QString TexteEleve(TypeColonneEleve AColonne, uint32_t AEleve, TDateTime) const override
    {
        // Counted before the hook and the lookup, so a request that raises or names an unknown
        // student is counted as well.
        ++TextesDemandes;
        // Calling an empty std::function throws, hence the test for a hook.
        if (AvantTexte)
            AvantTexte();
        const auto it = Eleves.find(AEleve);
        if (it == Eleves.end())
            return {};
        const auto t = it->second.Textes.find(AColonne);
        return t == it->second.Textes.end() ? QString() : t->second;
    }
    bool EleveSansClasseNiPartie(uint32_t AEleve) const override
    {
        // An unknown student counts 0 three times and is therefore reported as having no class or
        // part.
        return NombreClassesDeLEleve(AEleve) + NombreTDsDeLEleve(AEleve) + NombreOptionsDeLEleve(AEleve) == 0;
    }
    uint32_t NombreClassesDeLEleve(uint32_t AEleve) const override { return Champ(AEleve, &TypeEleveEssai::Classes); }
    uint32_t NombreTDsDeLEleve(uint32_t AEleve) const override { return Champ(AEleve, &TypeEleveEssai::TDs); }
    uint32_t NombreOptionsDeLEleve(uint32_t AEleve) const override { return Champ(AEleve, &TypeEleveEssai::Options); }
    int32_t NombreJoursDePresence(uint32_t AEleve) const override
    {
        const auto it = Eleves.find(AEleve);
        return it == Eleves.end() ? 0 : it->second.JoursPresence;
    }
    TypeDomaine DomaineDePresence(uint32_t) const override { return DomainePlein; }
    QString TexteSemainePresence(uint32_t AEleve, uint32_t ASemaine) const override
    {
        return QStringLiteral("semaine %1 de %2").arg(ASemaine).arg(AEleve);
    }
    bool EleveEstVisible(uint32_t AEleve) const override
    {
        const auto it = Eleves.find(AEleve);
        return it != Eleves.end() && it->second.Visible;
    }
    TDateTime DerniereDateEntree(uint32_t AEleve, uint32_t APromo) const override
    {
        const auto it = Membres.find({APromo, AEleve});
        // A member without an entry date gives the stored 0; a student who is not a member gives a
        // default TDateTime.
        return it == Membres.end() ? TDateTime() : TDateTime(it->second.first);
    }
    TDateTime DerniereDateSortie(uint32_t AEleve, uint32_t APromo) const override
    {
        const auto it = Membres.find({APromo, AEleve});
        return it == Membres.end() ? TDateTime() : TDateTime(it->second.second);
    }
    QString StrDerniereDateEntree(uint32_t AEleve, uint32_t APromo) const override
    {
        // The raw day number, not a calendar date: 46300 gives "46300".
        return QString::number(DerniereDateEntree(AEleve, APromo).Valeur());
    }
    QString StrDerniereDateSortie(uint32_t AEleve, uint32_t APromo) const override
    {
        return QString::number(DerniereDateSortie(AEleve, APromo).Valeur());
    }
    bool CopieUtilisateurExiste(uint32_t ACopie) const override { return CopiesExistantes.count(ACopie) != 0; }
    bool CopieGroupeDeCopieUtilisateurExiste(uint32_t ACopie) const override
    {
        // Kept in a set apart from CopiesExistantes, so a test can have a copy exist while its
        // group does not.
        return GroupesExistants.count(ACopie) != 0;
    }

    // ---- absences
    bool AbsenceEleve(uint32_t ANumero, TypeAbsenceEleve& AAbsence) const override
    {
        const auto it = Absences.find(ANumero);
        if (it == Absences.end())
            return false;
        AAbsence = it->second;
        return true;
    }
    std::vector<uint32_t> AbsencesSurDomaine(const TypeDomaine& ADomaine, uint32_t, uint32_t,
                                             uint32_t AEleve) const override
    {
        std::vector<uint32_t> r;
        // The domain's bit for the starting week decides: an absence starting in week 3 is found
        // when bit 3 is set, whatever its end week. The places are ignored, and student 0 means
        // every student.
        for (const auto& [n, a] : Absences)
            if (((ADomaine.Masquee() >> a.SemaineDebut) & 1u) != 0 && (AEleve == 0 || a.NumeroEleve == AEleve))
                r.push_back(n);
        return r;
    }
    std::vector<uint32_t> AbsencesDEleveSurPeriode(uint32_t AEleve, uint32_t ASemaineDebut, uint32_t,
                                                   uint32_t ASemaineFin, uint32_t) const override
    {
        std::vector<uint32_t> r;
        // Weeks are inclusive at both ends and compared with the starting week only. Unlike in
        // AbsencesSurDomaine, student 0 is no wildcard here.
        for (const auto& [n, a] : Absences)
            if (a.NumeroEleve == AEleve && a.SemaineDebut >= ASemaineDebut && a.SemaineDebut <= ASemaineFin)
                r.push_back(n);
        return r;
    }
    bool EleveVisibleSelonFiltrage(uint32_t AEleve) const override
    {
        const auto it = Eleves.find(AEleve);
        return it != Eleves.end() && it->second.FiltrageVisible;
    }
    QString PromotionsDeLEleve(uint32_t AEleve) const override
    {
        const auto it = Eleves.find(AEleve);
        return it == Eleves.end() ? QString() : it->second.Promotions;
    }
    QString TexteIntervalle(uint32_t ASemaineDebut, uint32_t APlaceDebut, uint32_t, uint32_t APlaceFin,
                            TDateTime& ADebut) const override
    {
        // Weeks of 7 days of 20 places.
        ADebut = TDateTime(ASemaineDebut * 7.0 + APlaceDebut / 20.0);
        // Week 2, places 30 to 34 gives "S2 30-34" and a start of 2 * 7 + 30 / 20 = 15.5; the end
        // week plays no part.
        return QStringLiteral("S%1 %2-%3").arg(ASemaineDebut).arg(APlaceDebut).arg(APlaceFin);
    }
    TypeHeuresAbsenceEleve HeuresAbsence(uint32_t AAbsence) const override
    {
        // Counts each call, including those for an absence with no hours recorded, so a test can
        // check how often a list asks again.
        ++HeuresDemandees;
        const auto it = Heures.find(AAbsence);
        return it == Heures.end() ? TypeHeuresAbsenceEleve() : it->second;
    }
    QString LibelleLettreType(uint32_t ANumero) const override
    {
        const auto it = Lettres.find(ANumero);
        return it == Lettres.end() ? QString() : it->second;
    }
    QString LibelleSMSType(uint32_t ANumero) const override
    {
        const auto it = SMS.find(ANumero);
        return it == SMS.end() ? QString() : it->second;
    }

    std::map<uint32_t, TypeEleveEssai> Eleves;
    // (resource, student) -> entry and exit dates (0: none).
    std::map<std::pair<uint32_t, uint32_t>, std::pair<double, double>> Membres;
    std::map<uint32_t, std::vector<uint32_t>> Groupes;
    // The one ident NumeroFamilleDIdent recognises; it turns it into NumeroFamille and any other
    // into 0.
    uint32_t IdentFamille = 77;
    uint32_t NumeroFamille = 7;
    std::map<uint32_t, QString> SousFamilles;
    // Rubric 0, the heading of students without a rubric, can be a member too. Left empty, every
    // heading reads as folded.
    std::set<uint32_t> Deployees;
    std::set<uint32_t> CopiesExistantes;
    std::set<uint32_t> GroupesExistants;
    std::map<uint32_t, TypeAbsenceEleve> Absences;
    std::map<uint32_t, TypeHeuresAbsenceEleve> Heures;
    std::map<uint32_t, QString> Lettres;
    std::map<uint32_t, QString> SMS;
    TDateTime Aujourdhui{46300.0};
    // Mutable because const queries increment it. It is never reset here: a test sets it to 0
    // before the step it measures.
    mutable uint32_t TextesDemandes = 0;
    // Called before each text is read (a test makes it raise).
    std::function<void()> AvantTexte;
    mutable uint32_t HeuresDemandees = 0;

private:
    // The lookup shared by the three counts; the member pointer picks which field is read.
    uint32_t Champ(uint32_t AEleve, uint32_t TypeEleveEssai::*AChamp) const
    {
        const auto it = Eleves.find(AEleve);
        return it == Eleves.end() ? 0 : it->second.*AChamp;
    }

    // Rows put straight into Eleves do not advance this counter. After inserting student 1 by
    // hand, the first AjouterEleve reuses that entry and overwrites only the fields it sets.
    uint32_t FDernierEleve = 0;
    uint32_t FDerniereAbsence = 0;
};

} // namespace orv::test
