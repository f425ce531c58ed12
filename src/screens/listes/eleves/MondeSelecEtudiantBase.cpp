/*
 * Turns the assignment box's questions into calls on the base's tables, its student queries and
 * the student service. The object holds two references and no state of its own, so an answer
 * reflects the base at the moment of the call. Students and resources travel as numbers; names are
 * read again when a list is sorted or a cell is drawn. FiltrerAffectables shrinks the caller's set
 * in place, whereas Affecter leaves its input alone and returns the students that were refused.
 */
#include "screens/listes/eleves/MondeSelecEtudiantBase.h"

#include "controls/socle/TypesBoiteMessage.h"
#include "core/serialisation/Resultat.h"
#include "data/acces/Enveloppes.h"
#include "data/acces/ServicesEleves.h"
#include "domain/eleves/Eleve.h"
#include "domain/enums/Enumerations.h"
#include "domain/ressources/Ressource.h"
#include "platform/rtl/Locale.h"
#include "platform/rtl/Possede.h"
#include "platform/rtl/StatutException.h"
#include "rules/ressources/ParametresUtilisateurClient.h"
#include "runtime/application/Dialogues.h"
#include "runtime/traduction/Dictionnaire.h"
#include "screens/listes/eleves/AffectationEleve.h"
#include "screens/listes/eleves/TextesEleve.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/requetes/RequetesEleves.h"
#include "timetable/visu/LibellesAffichage.h"
#include "timetable/visu/RequetesVisuEleve.h"
#include "users/parametres/ChampsTri.h"
#include "users/parametres/InfosListes.h"
#include "values/conteneurs/ResultatOperationTableau.h"

#include <algorithm>

namespace orv {

// Gives number and name pairs for one kind of resource, groups or promotions, ordered by name for
// display.
std::vector<std::pair<uint32_t, QString>> TMondeSelecEtudiantBase::Ressources(bool AGroupes)
{
    std::vector<std::pair<uint32_t, QString>> ressources;
    const TypeGenreRessource genre = AGroupes ? TypeGenreRessource::Groupe : TypeGenreRessource::Classe;
    for (const uint32_t n : FBase.XiRessource()->NumerosArticlesDeGenre(genre, false, false)) {
        TypeRessource r;
        // A number whose record cannot be read, or whose record is of another kind, is dropped, so
        // no pair carries a name from an unfilled record.
        if (FBase.XiRessource()->TryGet(n, r) && r.Genre == genre)
            ressources.emplace_back(n, r.Nom);
    }
    // Resources whose names compare equal keep the order in which the table listed them.
    std::stable_sort(ressources.begin(), ressources.end(),
                     [](const auto& A, const auto& B) { return CompareTextFr(A.second, B.second) < 0; });
    return ressources;
}

TypeGenreRessource TMondeSelecEtudiantBase::Genre(uint32_t ARessource)
{
    return FBase.XiRessource()->GenreRessourceNumero(ARessource);
}

// Has no order of its own: the set gathers the numbers and TrierEleves sorts them, leaving out
// students that cannot be read.
std::vector<uint32_t> TMondeSelecEtudiantBase::TousLesEleves()
{
    std::set<uint32_t> eleves;
    for (auto it = FBase.XiEleve()->Numeros(); it.Suivant();)
        eleves.insert(it.Courant());
    return TrierEleves(eleves);
}

// The numbers come back in the order of the query; a caller that needs them by name passes them
// through TrierEleves.
std::vector<uint32_t> TMondeSelecEtudiantBase::ElevesAvec(bool AGroupes, TDateTime ADate)
{
    return AGroupes ? FBase.RequetesEleves()->ListeElevesAvecGroupes(ADate)
                    : FBase.RequetesEleves()->ListeElevesAvecPromotions(ADate);
}

std::vector<uint32_t> TMondeSelecEtudiantBase::ElevesSans(bool AGroupes, TDateTime ADate)
{
    return AGroupes ? FBase.RequetesEleves()->ListeElevesSansGroupes(ADate)
                    : FBase.RequetesEleves()->ListeElevesSansPromotions(ADate);
}

std::vector<uint32_t> TMondeSelecEtudiantBase::ElevesDeRessource(uint32_t ARessource, TDateTime ADate)
{
    return FBase.RequetesEleves()->ListeElevesDeRessourceNumero(ARessource, ADate);
}

bool TMondeSelecEtudiantBase::PresentDansToutes(uint32_t AEleve, const std::vector<uint32_t>& APromotions, TDateTime ADate)
{
    return FBase.RequetesEleves()->LEleveEstPresentDansToutesLesPromosALaDate(AEleve, APromotions, ADate);
}

bool TMondeSelecEtudiantBase::PresentDansLaPartitionDuTD(uint32_t AEleve, uint32_t ATD, TDateTime ADate)
{
    return FBase.RequetesEleves()->LEleveEstPresentDansLaPartitionDuTDALaDate(AEleve, ATD, ADate);
}

// Reads each student once into a local copy, sorts the copies, then keeps just the numbers. The
// result can be shorter than the set, because a student that cannot be read is left out.
std::vector<uint32_t> TMondeSelecEtudiantBase::TrierEleves(const std::set<uint32_t>& AEleves)
{
    struct TypeCleEleve
    {
        uint32_t Numero;
        TypeEleve Eleve;
    };
    std::vector<TypeCleEleve> eleves;
    for (const uint32_t n : AEleves) {
        TypeEleve e;
        if (FBase.XiEleve()->TryGet(n, e))
            eleves.push_back({n, e});
    }
    // The set is walked by ascending number and the sort is stable, so full ties stay in number
    // order: students 12 and 7 with the same name, first name and birth date come out as 7, 12.
    std::stable_sort(eleves.begin(), eleves.end(), [](const TypeCleEleve& A, const TypeCleEleve& B) {
        // A non-zero comparison settles the order; zero means equal names and falls through to the
        // next key.
        if (const int c = CompareTextFr(A.Eleve.Nom, B.Eleve.Nom))
            return c < 0;
        if (const int c = CompareTextFr(A.Eleve.Prenom, B.Eleve.Prenom))
            return c < 0;
        // The last key puts the earlier birth date, hence the older student, first.
        return A.Eleve.InfoNaissance.Date.Valeur() < B.Eleve.InfoNaissance.Date.Valeur();
    });
    std::vector<uint32_t> numeros;
    for (const TypeCleEleve& e : eleves)
        numeros.push_back(e.Numero);
    return numeros;
}

// Column 0 is the student's name and ignores the date; columns 1 to 4 are classes, TDs, options
// and groups at ADate; another column gives an empty text.
QString TMondeSelecEtudiantBase::Texte(uint32_t AEleve, int32_t AColonne, TDateTime ADate)
{
    using C = TypeCategorieRessource;
    using G = TypeGenreAffichage;
    if (AColonne == 0)
        return DonnerNomEleveSelonParametres(FBase, FParametres, AEleve);
    TRequetesVisuEleve* visu = FBase.RequetesVisuEleve();
    // Labels and sort fields are stored by category: the groups column has its own, while columns
    // 1 to 3 share one.
    const C categorie = AColonne == 4 ? C::CR_Regroupements : C::CR_Diplomes;
    const TypeParametresAffichage libelles = LireChampsLibelleAffichage(FParametres.LibellesAffichage(), categorie, G::GA_Liste);
    const TypeParamsChampTri tri = DonnerChampsTri(FParametres.ChampsTri(), categorie, G::GA_Liste);
    switch (AColonne) {
    case 1: return visu->StrClassesDeLEleveNumero(AEleve, ADate, libelles, tri, G::GA_Liste);
    case 2: return visu->StrTDsDeLEleveNumero(AEleve, ADate, libelles, tri, G::GA_Liste);
    case 3: return visu->StrOptionsDeLEleveNumero(AEleve, ADate, libelles, tri, G::GA_Liste);
    case 4: return visu->StrGroupesDeLEleveNumero(AEleve, ADate, libelles, tri);
    default: return {};
    }
}

// Returns how many students the filter took out: 30 before and 27 after give 3. The unsigned
// subtraction relies on the filter only removing students, since a set that grew would wrap to a
// huge count.
uint32_t TMondeSelecEtudiantBase::FiltrerAffectables(std::set<uint32_t>& AEleves, const std::vector<uint32_t>& APromotions,
                                                     TDateTime ADate)
{
    const size_t avant = AEleves.size();
    (void)FiltrerElevesAffectables(FBase, AEleves, APromotions, ADate);
    return uint32_t(avant - AEleves.size());
}

// The returned set is the only report of the outcome, because the status of the call is discarded.
// Empty means that no student was refused.
std::set<uint32_t> TMondeSelecEtudiantBase::Affecter(const std::vector<uint32_t>& AEleves,
                                                     const std::vector<uint32_t>& APromotions, TDateTime ADate)
{
    // Every student counts as refused unless the account says otherwise.
    std::set<uint32_t> refuses(AEleves.begin(), AEleves.end());
    // A call that raised leaves every student refused, and the screen names the refused.
    (void)StatutDeAppel(MsgEchecSansRaison(), [&] {
        IPtr<IResultat> r = enveloppes::ServiceDe<IServiceEleve>(FBase)->InsererTableauDansTableauRessource(
            AEleves, APromotions, ADate, TypeOptionOperationTableau::OOT_ContinuerSiErreur);
        // A result that carries a table of failures is believed first, whatever its error flag:
        // for students 3, 8 and 9 with failures {8}, the refused set becomes {8}, and an empty
        // failure list clears it.
        if (const IPtr<IResultatOperationTableau> tableau = Supports<IResultatOperationTableau>(r.get())) {
            const std::vector<uint32_t> echecs = tableau->Echecs();
            refuses = {echecs.begin(), echecs.end()};
        } else if (!r || !r->GetEstUneErreur()) {
            // Without a table, a null result or one that is not an error counts as full success.
            // An error without a table enters neither branch, so every student stays refused.
            refuses.clear();
        }
        return TStatut::Succes();
    });
    return refuses;
}

void TMondeSelecEtudiantBase::Informer(const QString& ATexte)
{
    (void)DonnerDialoguesApplication().OzmMessage(ATexte, QString(), TOzMMsgDlgType::MDTAlerte, MDBOK);
}

void TMondeSelecEtudiantBase::SelectionnerEleves(const std::vector<uint32_t>& AEleves)
{
    // The selection changed here is the one kept with the user's list settings, not a copy held by
    // this object.
    InfosListes()[size_t(TypeGenreListe::GL_Eleve)].Selection.AjouterValeurs(AEleves);
}

void TMondeSelecEtudiantBase::AvecPatience(const std::function<void()>& ATravail)
{
    Possede<IFichePatience> attente =
        DonnerDialoguesApplication().CreerFichePatience(Txt_(u"SupConstTraitement_en_cours_...7"), QString(), false, false, false);
    if (attente)
        attente->Afficher();
    // The work runs before the method returns, whether or not a waiting box could be created.
    ATravail();
    if (attente)
        attente->Masquer();
}

} // namespace orv
