/*
 * Finds the teachers on the courses of a resource and sums their placed minutes in a table of
 * three row levels. The builders walk the resource's course relations, keep the weeks shared by
 * the course, both relations and the request, then add the duration to the rows they find or
 * create. The per-resource builders add to the table already held, while the relation-list
 * builders start from a new one. The expansion level must be set before building, because rows
 * take their display flags when created. EnseignantsDeRessource walks the same courses without a
 * table.
 */
#include "rules/selection/EquipePedagogique.h"

#include "data/xi/IndexXi.h"
#include "platform/rtl/Locale.h"
#include "platform/rtl/Possede.h"

#include <algorithm>
#include <set>

namespace orv {

namespace {

// Needs only operator<, so it serves bool, signed and unsigned keys alike. Comparing rather than
// subtracting matters for the uint32_t numbers: 3 against 5 gives -1, where 3 - 5 would wrap
// around.
template <class V>
int32_t ComparerEq(const V& A, const V& B)
{
    return A < B ? -1 : (B < A ? 1 : 0);
}

bool EstPartieEquipe(TypeGenreRessource AGenre)
{
    return AGenre == TypeGenreRessource::TD || AGenre == TypeGenreRessource::Option;
}

// The resources whose courses make the team of ARessource.
std::vector<uint32_t> RessourcesDeLEquipe(ISourceEquipePedagogique& AS, uint32_t ARessource, bool AAvecApparentees)
{
    if (!AAvecApparentees)
        return {ARessource};
    if (!EstPartieEquipe(AS.GenreRessource(ARessource)))
        return AS.RessourcesApparentees(ARessource);
    // A part takes its class and whatever is linked to that class; the part itself is in the
    // result only if the class links to it. TD 102 of class 101, which links to 102 and 103, gives
    // 101, 102, 103. When Mere answers 0 the list stays empty and no course is read.
    std::vector<uint32_t> r;
    if (const uint32_t classe = AS.Mere(ARessource); classe != 0) {
        r.push_back(classe);
        for (uint32_t l : AS.RessourcesLiees(classe))
            r.push_back(l);
    }
    return r;
}

} // namespace

TTableAffIntervenant::TTableAffIntervenant()
    : IDX_AffichageIntervenantParValeurTri(CreerIndex(
          false,
          [](const TypeAffichageIntervenant& A, const TypeAffichageIntervenant& B, int32_t) {
              // The flags are negated because false sorts before true: extracted rows come first,
              // folded ones after all of them.
              if (const int32_t c = ComparerEq(!A.CEstExtrait, !B.CEstExtrait); c != 0)
                  return c;
              // Texts in the program's French collation without case, as the lists sort names:
              // an accented letter sorts with its plain letter.
              if (const int32_t c = CompareTextFr(A.CValeurTri1, B.CValeurTri1); c != 0)
                  return c < 0 ? -1 : 1;
              if (const int32_t c = CompareTextFr(A.CValeurTri2, B.CValeurTri2); c != 0)
                  return c < 0 ? -1 : 1;
              // A level 1 row carries 0 here, so it precedes its subject rows when their sort
              // values are positive. The level 2 and level 3 rows of one subject tie on this
              // value, and the level then puts the parent first.
              if (const int32_t c = ComparerEq(A.CValeurTri3, B.CValeurTri3); c != 0)
                  return c;
              return ComparerEq(A.CNiveau, B.CNiveau);
          })),
      IDX_AffichageIntervenantParProfesseur(CreerIndex(
          false,
          [](const TypeAffichageIntervenant& A, const TypeAffichageIntervenant& B, int32_t) {
              return ComparerEq(A.CNumeroProfesseur, B.CNumeroProfesseur);
          })),
      IDX_AffichageIntervenantParProfesseurEtMatiere(CreerIndex(
          false,
          [](const TypeAffichageIntervenant& A, const TypeAffichageIntervenant& B, int32_t) {
              // Three numbers tell the levels apart. For teacher 7 and subject 4 without a
              // personal subject, the keys are (7, 0, 0) at level 1, (7, 4, 0) at level 2 and (7,
              // 4, 4) at level 3.
              if (const int32_t c = ComparerEq(A.CNumeroProfesseur, B.CNumeroProfesseur); c != 0)
                  return c;
              if (const int32_t c = ComparerEq(A.CNumeroMatiere, B.CNumeroMatiere); c != 0)
                  return c;
              return ComparerEq(A.CNoMatierePerso, B.CNoMatierePerso);
          })),
      IDX_AffichageIntervenantParEstExtrait(CreerIndex(
          false, [](const TypeAffichageIntervenant& A, const TypeAffichageIntervenant& B, int32_t) {
              return ComparerEq(A.CEstExtrait, B.CEstExtrait);
          }))
{
}

uint32_t TTableAffIntervenant::NombreIntervenantsExtraits()
{
    // Only CEstExtrait needs a value, because this index's comparator reads no other field of the
    // mask.
    TypeAffichageIntervenant masque;
    masque.CEstExtrait = true;
    return IDX_AffichageIntervenantParEstExtrait->NombreArticlesEgaux(masque);
}

// Replaces any table already held, so a pointer obtained earlier from Table() must not be used
// afterwards.
void TEquipePedagogique::CreerTableEquipe() { FTable = FairePossede<TTableAffIntervenant>(); }

uint32_t TEquipePedagogique::TrouverIntervenant(bool AAvecMatiere, uint32_t AProfesseur, uint32_t AMatiere,
                                                uint32_t ARessource)
{
    if (!FTable)
        return 0;
    TypeAffichageIntervenant masque;
    masque.CNumeroProfesseur = AProfesseur;
    if (!AAvecMatiere)
        return FTable->IDX_AffichageIntervenantParProfesseur->TrouverNumero(masque);
    masque.CNumeroMatiere = AMatiere;
    if (ARessource != 0) {
        const uint32_t perso = FSource.MatierePerso(ARessource, AMatiere);
        // The fallback to the subject must match the one used when AjouterRelationIntervenant
        // creates a level 3 row. If they differed, the row would not be found again and the next
        // course would add another. Without a resource the field stays 0, as in level 2 rows.
        masque.CNoMatierePerso = perso != 0 ? perso : AMatiere;
    }
    return FTable->IDX_AffichageIntervenantParProfesseurEtMatiere->TrouverNumero(masque);
}

// FTable must exist: nothing is checked here, and the public builders create it before reading a
// course.
void TEquipePedagogique::AjouterLigne(uint32_t AProfesseur, uint32_t AMatiere, uint32_t APerso, int32_t ANiveau,
                                      uint32_t ADuree)
{
    TypeAffichageIntervenant l;
    FTable->InitialiserArticle(l);
    l.CNumeroProfesseur = AProfesseur;
    l.CNumeroMatiere = AMatiere;
    l.CNoMatierePerso = APerso;
    FSource.ValeursTriProfesseur(AProfesseur, l.CValeurTri1, l.CValeurTri2);
    l.CValeurTri3 = AMatiere != 0 ? FSource.ValeurTriMatiere(AMatiere) : 0;
    l.CDuree = ADuree;
    l.CNiveau = ANiveau;
    // At expansion level 2, a level 1 row is shown and unfolded, a level 2 row is shown but
    // folded, and a level 3 row is hidden. Level 1 is shown whatever FNiveau is. A later SetNiveau
    // does not change rows already created.
    l.CEstExtrait = ANiveau == 1 || FNiveau >= ANiveau;
    l.CEstDeploye = FNiveau > ANiveau;
    FTable->CreerArticle(l);
}

void TEquipePedagogique::AjouterRelationIntervenant(uint32_t ACours, const TypeRelationEquipe& ARelation,
                                                    TSemainesEquipe ASemainesRessource, const TParam& AParam)
{
    if (FSource.GenreRessource(ARelation.Ressource) != TypeGenreRessource::Professeur)
        return;
    // A week counts only if every mask has it: a course in weeks 3 to 10, asked for weeks 9 to 12,
    // keeps 9 and 10. SemainesAnnee also drops bit 0 and the bits above 52. An empty result
    // creates no row, whereas a duration of 0 over remaining weeks still does.
    const TSemainesEquipe semaines =
        FSource.SemainesDuCours(ACours) & ARelation.Semaines & AParam.Semaines & ASemainesRessource & SemainesAnnee;
    if (semaines == 0)
        return;
    const uint32_t d = FSource.DureePlaceeSurSemaines(ACours, semaines);
    const uint32_t prof = ARelation.Ressource;
    const uint32_t matiere = FSource.MatiereDuCours(ACours);
    const auto ajouterDuree = [&](uint32_t ANumero) {
        // Edits a copy and writes it back through the table. CDuree is in no index key, so the row
        // keeps its place in the four indexes.
        TypeAffichageIntervenant l = FTable->Get(ANumero);
        l.CDuree += d;
        FTable->ModifierArticle(ANumero, l);
    };
    if (const uint32_t n = TrouverIntervenant(AParam.AvecMatiere, prof, matiere, AParam.Classe); n != 0)
        ajouterDuree(n);
    else {
        const uint32_t perso = AParam.Classe != 0 ? FSource.MatierePerso(AParam.Classe, matiere) : 0;
        AjouterLigne(prof, matiere, perso != 0 ? perso : matiere, 3, d);
    }
    if (const uint32_t n = TrouverIntervenant(AParam.AvecMatiere, prof, matiere, 0); n != 0)
        ajouterDuree(n);
    else
        AjouterLigne(prof, matiere, 0, 2, d);
    // Searches with a subject of 0 whatever AvecMatiere says, so that it reaches the teacher's
    // total row and not just any row of that teacher.
    if (const uint32_t n = TrouverIntervenant(true, prof, 0, 0); n != 0)
        ajouterDuree(n);
    else
        AjouterLigne(prof, 0, 0, 1, d);
}

void TEquipePedagogique::ParcourirCoursPourEquipe(uint32_t ARessource, const TParam& AParam)
{
    for (const TypeRelationEquipe& r : FSource.RelationsDeRessource(ARessource)) {
        // A parent course is skipped whole: neither its teachers nor its minutes enter the team.
        if (FSource.CoursEstPere(r.Cours))
            continue;
        for (const TypeRelationEquipe& p : FSource.RelationsProfesseursDuCours(r.Cours))
            AjouterRelationIntervenant(r.Cours, p, r.Semaines, AParam);
    }
}

void TEquipePedagogique::ConstruireEquipeRessource(uint32_t ARessource, bool AAvecApparentees, TSemainesEquipe ASemaines,
                                                   bool AAvecMatiere)
{
    // An existing table is kept, so successive calls add up: building the same resource twice over
    // the same weeks doubles its durations.
    if (!FTable)
        CreerTableEquipe();
    // Classe remains the resource asked for while related ones are walked, so personal subjects
    // are looked up for it and not for the resource that led to the course.
    const TParam param{ASemaines, ARessource, AAvecMatiere};
    for (uint32_t r : RessourcesDeLEquipe(FSource, ARessource, AAvecApparentees))
        ParcourirCoursPourEquipe(r, param);
}

void TEquipePedagogique::ConstruireEquipeRessourceAvecParties(uint32_t ARessource, bool AAvecTD, bool AAvecOptions,
                                                              TSemainesEquipe ASemaines, bool AAvecMatiere)
{
    if (!FTable)
        CreerTableEquipe();
    const TParam param{ASemaines, ARessource, AAvecMatiere};
    ParcourirCoursPourEquipe(ARessource, param);
    if (AAvecTD)
        for (uint32_t p : FSource.PartiesDeGenre(ARessource, TypeGenreRessource::TD))
            ParcourirCoursPourEquipe(p, param);
    if (AAvecOptions)
        for (uint32_t p : FSource.PartiesDeGenre(ARessource, TypeGenreRessource::Option))
            ParcourirCoursPourEquipe(p, param);
}

void TEquipePedagogique::ConstruireEquipeDeRelations(const std::vector<uint32_t>& ARelations, bool AAvecApparentees,
                                                     bool AAvecMatiere, TSemainesEquipe ASemaines)
{
    // Created before the loop so that old rows go away, and so that an empty list still leaves an
    // empty table rather than none.
    CreerTableEquipe();
    std::set<uint32_t> vues;
    for (uint32_t rel : ARelations) {
        if (!vues.insert(rel).second)
            continue;
        if (const uint32_t r = FSource.RessourceDeRelation(rel); r != 0 && FSource.RessourceExiste(r))
            ConstruireEquipeRessource(r, AAvecApparentees, ASemaines, AAvecMatiere);
    }
}

void TEquipePedagogique::ConstruireEquipeDeSelection(const std::vector<uint32_t>& ARelations, TSemainesEquipe ASemaines,
                                                     bool AAvecMatiere)
{
    CreerTableEquipe();
    std::set<uint32_t> vues;
    for (uint32_t rel : ARelations) {
        if (!vues.insert(rel).second)
            continue;
        const uint32_t r = FSource.RessourceDeRelation(rel);
        if (r == 0 || !FSource.RessourceExiste(r))
            continue;
        // Decided for each resource in turn: a group, a part or a deployed class contributes only
        // its own courses. ClasseDeployee is asked only about classes.
        const bool apparentees = FSource.GenreRessource(r) == TypeGenreRessource::Classe && !FSource.ClasseDeployee(r);
        ConstruireEquipeRessource(r, apparentees, ASemaines, AAvecMatiere);
    }
}

std::vector<uint32_t> EnseignantsDeRessource(ISourceEquipePedagogique& ASource, uint32_t ARessource,
                                             bool AAvecApparentees, TSemainesEquipe ASemaines, bool)
{
    std::set<uint32_t> enseignants;
    // Checked before the genre is read, so a vanished resource gives an empty list. The last
    // parameter is unnamed and has no effect on the result.
    if (!ASource.RessourceExiste(ARessource))
        return {};
    for (uint32_t r : RessourcesDeLEquipe(ASource, ARessource, AAvecApparentees))
        for (const TypeRelationEquipe& rc : ASource.RelationsDeRessource(r)) {
            if (ASource.CoursEstPere(rc.Cours))
                continue;
            for (const TypeRelationEquipe& p : ASource.RelationsProfesseursDuCours(rc.Cours)) {
                if (ASource.GenreRessource(p.Ressource) != TypeGenreRessource::Professeur)
                    continue;
                // Same week rule as the table build, but one shared week is enough and no duration
                // is read. The set keeps a teacher met on several courses once and gives the
                // ascending order.
                if ((ASource.SemainesDuCours(rc.Cours) & p.Semaines & ASemaines & rc.Semaines & SemainesAnnee) != 0)
                    enseignants.insert(p.Ressource);
            }
        }
    return {enseignants.begin(), enseignants.end()};
}

QString FormaterDureeIntervenant(const TypeAffichageIntervenant& ALigne)
{
    // Minutes are padded to two digits and hours do not wrap at a day: 1500 minutes gives "25h00".
    return QStringLiteral("%1h%2").arg(ALigne.CDuree / 60).arg(ALigne.CDuree % 60, 2, 10, QLatin1Char('0'));
}

TypeGenreRessourceGrille GenreRessourceGrilleDeGenre(TypeGenreRessource AGenre)
{
    switch (AGenre) {
    case TypeGenreRessource::Professeur: return TypeGenreRessourceGrille::RG_Professeur;
    case TypeGenreRessource::Groupe: return TypeGenreRessourceGrille::RG_Groupe;
    case TypeGenreRessource::Classe: return TypeGenreRessourceGrille::RG_Classe;
    case TypeGenreRessource::TD:
    case TypeGenreRessource::Option: return TypeGenreRessourceGrille::RG_TD;
    case TypeGenreRessource::Salle: return TypeGenreRessourceGrille::RG_Salle;
    }
    // Reached for a value outside the cases above. RG_Eleve is never returned, since no resource
    // genre maps to it.
    return TypeGenreRessourceGrille::RG_Aucun;
}

} // namespace orv
