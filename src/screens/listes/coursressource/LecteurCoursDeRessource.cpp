/*
 * Translates between the numbers of the base's records and their ranks in its ordered indexes, and
 * derives the personal subject ranks, parent relations and sort keys that need several lookups.
 * Zero means none in both directions, so lookups can be chained: a rank gives a relation, the
 * relation a resource, the resource its genre. The number-to-rank and rank-to-number methods come
 * in pairs that must go through the same index. List genre, column order and subject order are
 * fixed at construction, while the settings used inside the methods are read from Parametres at
 * each call.
 */
#include "screens/listes/coursressource/LecteurCoursDeRessource.h"

#include "business/relations/RelationRessourceMatiereRegles.h"
#include "domain/eleves/Eleve.h"
#include "domain/matieres/Famille.h"
#include "domain/matieres/Matiere.h"
#include "domain/matieres/TypologieCours.h"
#include "domain/ressources/Ressource.h"
#include "screens/listes/coursressource/AffichageCoursDeRessource.h"
#include "screens/listes/coursressource/CoursDeRessource.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/requetes/RequetesRessources.h"
#include "timetable/tables/RelationRessources.h"
#include "timetable/tables/SousFamille.h"
#include "timetable/visu/LibellesAffichage.h"
#include "timetable/visu/RequetesVisuRessources.h"
#include "users/parametres/ParametresUtilisateur.h"

namespace orv {

namespace {

using R = TypeGenreRessource;

bool EstPartieOuClasse(R AGenre)
{
    return AGenre == R::Classe || AGenre == R::TD || AGenre == R::Option;
}

// A null index or number 0 gives 0 without a lookup, so a caller can pass on the result of a
// failed search as it is.
template <class Index>
uint32_t Rang(Index* AIndex, uint32_t ANumero)
{
    return AIndex && ANumero != 0 ? AIndex->RangDuNumero(ANumero) : 0;
}

template <class Index>
uint32_t Numero(Index* AIndex, uint32_t ARang)
{
    return AIndex && ARang != 0 ? AIndex->NumeroDuRang(ARang) : 0;
}

} // namespace

// Base and Parametres are kept as references, so both objects must outlive the reader.
// FMatieresParCode is worked out once: a later change of the subject labels does not switch the
// index under ranks already handed out.
TLecteurCoursDeRessource::TLecteurCoursDeRessource(const TContexteCoursDeRessource& AContexte)
    : Base(AContexte.Base),
      Parametres(AContexte.Parametres),
      GenreListe(AContexte.GenreListe),
      RessourcesAvantMatiere(RessourcesAvantMatiereCoursDeRessource(AContexte.Parametres, AContexte.GenreListe)),
      FMatieresParCode(LireChampsLibelleAffichage(AContexte.Parametres.LibellesAffichage, TypeCategorieRessource::CR_Matieres,
                                                  TypeGenreAffichage::GA_Liste)
                           .Contient(TypeParametreAffichage::PAI_Code)),
      FClasseDeployee(AContexte.ClasseDeployee)
{
}

uint32_t TLecteurCoursDeRessource::RangRelation(uint32_t ARelation) const
{
    return Rang(Base.XiRelationRessources()->FIndexParGenre1Nom1Genre2EtNom2, ARelation);
}

uint32_t TLecteurCoursDeRessource::RelationDuRang(uint32_t ARang) const
{
    return Numero(Base.XiRelationRessources()->FIndexParGenre1Nom1Genre2EtNom2, ARang);
}

// ARelation is to be read only when the result is true; a rank without a relation returns before
// anything is written to it.
bool TLecteurCoursDeRessource::LireRelation(uint32_t ARang, TypeRelationRessources& ARelation) const
{
    const uint32_t n = RelationDuRang(ARang);
    return n != 0 && Base.XiRelationRessources()->TryGet(n, ARelation);
}

uint32_t TLecteurCoursDeRessource::RessourceDeRangRelation(uint32_t ARang) const
{
    TypeRelationRessources r;
    return LireRelation(ARang, r) ? r.NumeroRessource2 : 0;
}

uint32_t TLecteurCoursDeRessource::RelationPropre(uint32_t ARessource) const
{
    return ARessource != 0 ? Base.XiRelationRessources()->NumeroArticleDeRessource1EtRessource2(ARessource, ARessource) : 0;
}

// Walks the relations that have the part as second resource and returns the first one whose first
// resource is a class. The part's relation to itself does not match, as its first resource is a TD
// or option.
uint32_t TLecteurCoursDeRessource::RelationDePartie(uint32_t APartie) const
{
    TXiRelationRessources* relations = Base.XiRelationRessources();
    for (uint32_t n : relations->NumerosArticlesDeRessource2Numero(APartie)) {
        TypeRelationRessources r;
        if (relations->TryGet(n, r) && r.GenreRessource1 == R::Classe)
            return n;
    }
    return 0;
}

uint32_t TLecteurCoursDeRessource::RangRessource(uint32_t ARessource) const
{
    return Rang(Base.XiRessource()->FIndexParGenreEtNomEtPrenomEtCode, ARessource);
}

uint32_t TLecteurCoursDeRessource::RessourceDuRang(uint32_t ARang) const
{
    return Numero(Base.XiRessource()->FIndexParGenreEtNomEtPrenomEtCode, ARang);
}

bool TLecteurCoursDeRessource::LireRessource(uint32_t ARessource, TypeRessource& ARessourceLue) const
{
    return ARessource != 0 && Base.XiRessource()->TryGet(ARessource, ARessourceLue);
}

// An unreadable resource counts as a room. Callers that test for a class, TD or option therefore
// take their "does not apply" path without a separate check.
TypeGenreRessource TLecteurCoursDeRessource::GenreRessource(uint32_t ARessource) const
{
    TypeRessource r;
    return LireRessource(ARessource, r) ? r.Genre : R::Salle;
}

uint32_t TLecteurCoursDeRessource::RangEleve(uint32_t AEleve) const
{
    return Rang(Base.XiEleve()->FIndexParNomPrenomEtDateNaissance, AEleve);
}

uint32_t TLecteurCoursDeRessource::EleveDuRang(uint32_t ARang) const
{
    return Numero(Base.XiEleve()->FIndexParNomPrenomEtDateNaissance, ARang);
}

// The index chosen here must stay the one MatiereDuRang chooses, or a rank stored in a line would
// come back as another subject.
uint32_t TLecteurCoursDeRessource::RangMatiere(uint32_t AMatiere) const
{
    TXiMatiere* m = Base.XiMatiere();
    return Rang(FMatieresParCode ? m->FIndexParCodeMatiereEtLibelle : m->FIndexParLibelleEtCodeMatiere, AMatiere);
}

uint32_t TLecteurCoursDeRessource::MatiereDuRang(uint32_t ARang) const
{
    TXiMatiere* m = Base.XiMatiere();
    return Numero(FMatieresParCode ? m->FIndexParCodeMatiereEtLibelle : m->FIndexParLibelleEtCodeMatiere, ARang);
}

uint32_t TLecteurCoursDeRessource::RangType(uint32_t AType) const
{
    return Rang(Base.XiTypologieCours()->FIndexParNom, AType);
}

uint32_t TLecteurCoursDeRessource::TypeDuRang(uint32_t ARang) const
{
    return Numero(Base.XiTypologieCours()->FIndexParNom, ARang);
}

uint32_t TLecteurCoursDeRessource::RangRubrique(uint32_t ARubrique) const
{
    return Rang(Base.XiSousFamille()->IndexParFamilleEtNom(), ARubrique);
}

uint32_t TLecteurCoursDeRessource::RubriqueDuRang(uint32_t ARang) const
{
    return Numero(Base.XiSousFamille()->IndexParFamilleEtNom(), ARang);
}

// Goes from ranks to numbers, asks for the personal subject, and converts the answer back to a
// rank. Each failed step falls back to ARangMatiere, so a line keeps its general subject rather
// than losing it. In lists other than class, student and group the rank is returned untouched.
uint32_t TLecteurCoursDeRessource::RangMatiereDeRessource(uint32_t ARangMatiere, uint32_t ARangRelation) const
{
    if (ARangMatiere == 0 ||
        (GenreListe != TypeGenreListe::GL_Classe && GenreListe != TypeGenreListe::GL_Eleve &&
         GenreListe != TypeGenreListe::GL_Groupe))
        return ARangMatiere;
    const uint32_t matiere = MatiereDuRang(ARangMatiere);
    const uint32_t ressource = RessourceDeRangRelation(ARangRelation);
    if (matiere == 0 || ressource == 0)
        return ARangMatiere;
    const uint32_t perso = TRelationRessourceMatiere::NumeroMatierePersoDeRessourceEtMatiere(Base, ressource, matiere,
                                                                                             true);
    const uint32_t rang = RangMatiere(perso);
    return rang != 0 ? rang : ARangMatiere;
}

// Replaces the relation only when the resource is a TD or option whose class exists, differs from
// it and is folded. When the class is unfolded, the part keeps its own row.
uint32_t TLecteurCoursDeRessource::RangRelRessourceMere(uint32_t ARessource, uint32_t ARangRelRessource) const
{
    if (GenreListe != TypeGenreListe::GL_Classe)
        return ARangRelRessource;
    const R genre = GenreRessource(ARessource);
    if (genre != R::TD && genre != R::Option)
        return ARangRelRessource;
    const uint32_t classe = Base.RequetesRessources()->NumeroMere(ARessource);
    if (classe == 0 || classe == ARessource || ClasseDeployee(classe))
        return ARangRelRessource;
    const uint32_t relation = RelationPropre(classe);
    return relation != 0 ? RangRelation(relation) : ARangRelRessource;
}

// Returns the key and fills AEnsemble in the same pass, in one of two forms: the rank of a shared
// class, or a key combined from the ranks with a full copy of them. An empty table gives key 0 and
// an empty set.
uint32_t TLecteurCoursDeRessource::CalculerRangRessourceSecondaire(const TypeAffichageCoursDeRessource& ALigne,
                                                                  TypeTableauIndices& AEnsemble) const
{
    const TypeTableauIndices& t = ALigne.TableauRessources;
    const uint32_t nombre = Base.XiRessource()->NombreArticles();
    uint32_t cle = 0;
    bool memeClasse = Parametres.RattacherCoursTDOptionAvecDiplome() && t.NombreElements > 0;
    uint32_t mere = 0;
    // With 100 resources and ranks 3 and 5, the key is 3 after the first element and 3 + 5 * 100 =
    // 503 after the second.
    for (uint32_t i = 1; i <= t.NombreElements; ++i) {
        // Unsigned arithmetic: the key may wrap, as a sort key it only has to be stable.
        cle = i == 1 ? t[i] : cle + t[i] * nombre;
        // Once one resource has broken the common class, the remaining turns only extend the key
        // and skip the base lookups.
        if (!memeClasse)
            continue;
        const uint32_t ressource = RessourceDuRang(t[i]);
        const uint32_t m = Base.RequetesRessources()->NumeroMere(ressource);
        if (i == 1)
            mere = m;
        // The first resource sets the class to compare with, so for it only the genre and a
        // non-zero parent matter. A single teacher or room among the resources is enough to end
        // the grouping.
        memeClasse = EstPartieOuClasse(GenreRessource(ressource)) && m != 0 && m == mere;
    }
    ReinitialiserTableauIndices(AEnsemble);
    // Lines whose resources are different parts of one class get the same key and the same
    // one-element set here, so a TD and an option of that class are no longer told apart.
    if (memeClasse) {
        const uint32_t rang = RangRessource(mere);
        AjouterDansTableauIndices(rang, AEnsemble);
        return rang;
    }
    CopierTableauIndices(t, AEnsemble);
    return cle;
}

// The function given by the context takes precedence over the state in the base. Without it, a
// class that does not exist counts as folded and is not passed to the display query.
bool TLecteurCoursDeRessource::ClasseDeployee(uint32_t AClasse) const
{
    if (FClasseDeployee)
        return FClasseDeployee(AClasse);
    return Base.XiRessource()->Existe(AClasse) && Base.RequetesVisuRessources()->LaRessourceNumeroEstDeployee(AClasse, false);
}

// The setting holds a rank among the subject families, not a family number, hence the conversion
// within that same genre.
uint32_t TLecteurCoursDeRessource::FamilleMatieresCourante() const
{
    return Base.XiFamille()->NumeroFamilleDuRangDansLeGenre(Parametres.GetRangFamilleCourante(TypeGenreFamilles::GF_Matieres),
                                                            TypeGenreFamilles::GF_Matieres);
}

} // namespace orv
