/*
 * Serves the student list screen from the open base and the user's settings: rights, sort columns,
 * the choice above the list, in-cell inputs and the dialogs opened from it. The choice lives in
 * FChoix, loaded from the settings, handed out by Choix, stored by MemoriserChoix and turned into
 * extraction flags on the students by AppliquerChoix. Visibility and the column catalogue come
 * instead from the user's own net base, which may be absent. The in-cell inputs need the list's
 * grid and report an abandoned input without it.
 */
#include "app/mondes/listeeleves/MondeFicheListeEtudiantsProgramme.h"

#include "app/mondes/colonnes/PersonnalisationListesProgramme.h"
#include "app/mondes/familles/MondeChoixFamilleProgramme.h"
#include "business/familles/Familles.h"
#include "controls/editioncellule/SaisieDateListe.h"
#include "controls/editioncellule/SaisieEnPlace.h"
#include "controls/listes/OzMStringList.h"
#include "controls/listeskinnee/SXInfoColonneClientGraphique.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "core/objet/DictionnaireExtensions.h"
#include "data/basexi/ListeNetBases.h"
#include "data/utilisateurs/ServicesClient.h"
#include "display/moteur/RafraichirAffichage.h"
#include "display/principal/FicheGlobales.h"
#include "domain/eleves/Eleve.h"
#include "domain/matieres/Famille.h"
#include "domain/publication/PublicationSurInternet.h"
#include "domain/ressources/Ressource.h"
#include "platform/rtl/Locale.h"
#include "presentation/colonnes/ClasseEcranColonnes.h"
#include "presentation/colonnes/StockageColonnes.h"
#include "rules/ressources/ParametresUtilisateurClient.h"
#include "rules/ressources/SectionsVisibiliteElements.h"
#include "rules/ressources/VisibiliteElements.h"
#include "screens/listes/dialogues/FicheProprio.h"
#include "screens/listes/dialogues/FicheSelectionPromoEtudiant.h"
#include "screens/listes/dialogues/MondeFicheProprioBase.h"
#include "screens/listes/dialogues/MondeSelectionPromoEtudiantBase.h"
#include "screens/listes/eleves/ChoixCiviliteFicheSelection.h"
#include "screens/listes/eleves/ExtractionEleves.h"
#include "screens/listes/eleves/FicheSelecEtudiant.h"
#include "screens/listes/eleves/MondeSelecEtudiantBase.h"
#include "screens/listes/eleves/SuppressionEleves.h"
#include "screens/listes/eleves/TextesEleve.h"
#include "screens/planning/cadres/FrameGrille.h"
#include "timetable/base/BaseXiOV.h"
#include "users/base/DroitsUtilisateur.h"
#include "users/fichierparametres/SupNetBaseUtilisateur.h"
#include "users/parametres/InfosListes.h"
#include "users/parametres/ParametresUtilisateur.h"


#include <algorithm>
#include <cmath>

namespace orv {

namespace {

// The entries of the choice before the classes or groups.
constexpr int32_t KPremiereRessourceChoixProgramme = 3;

} // namespace

TMondeFicheListeEtudiantsProgramme::TMondeFicheListeEtudiantsProgramme(TBaseXiOV& ABase,
                                                                       TParametresUtilisateur& AParametres,
                                                                       IMondeListesEtudiants& ALignes, TFicheSelection& ASelection)
    : THoteEcranProgramme(ABase, AParametres), FBase(ABase), FFicheSelection(ASelection), FParametres(AParametres), FLignes(ALignes),
      FClient(ClientParametresUtilisateur(AParametres))
{
    // GenreAffichage is 1 for groups and 0 for classes; any setting other than ElevesDeGroupe is
    // read as classes.
    FChoix.GenreAffichage =
        AParametres.GenreAffichageRessourceEleve() == TypeParametreGenreAffichageRessourceEleve::ElevesDeGroupe ? 1 : 0;
    FChoix.Rang = AParametres.RangRessourceEleve();
}

TMondeFicheListeEtudiantsProgramme::~TMondeFicheListeEtudiantsProgramme() = default;

// Rights are asked from the base at each call, so a change shows at once.
bool TMondeFicheListeEtudiantsProgramme::Droit(TypeDroitListeEtudiants ADroit)
{
    switch (ADroit) {
    case TypeDroitListeEtudiants::Creation: return DroitUtilisateurCreationDeEleve(FBase);
    case TypeDroitListeEtudiants::Modification: return DroitUtilisateurModificationDeEleve(FBase);
    case TypeDroitListeEtudiants::Suppression: return DroitUtilisateurSuppressionDeEleve(FBase);
    }
    // Reached only by a value outside the enumerators, which is refused.
    return false;
}

// Level 1 is the first sort key; any other level is treated as the second.
TypeColonneEleve TMondeFicheListeEtudiantsProgramme::ColonneTri(int32_t ANiveau)
{
    const uint8_t valeur =
        ANiveau == 1 ? FParametres.TriAffichage.ChampsListeEleve1 : FParametres.TriAffichage.ChampsListeEleve2;
    // The stored byte is checked before the cast, as it may be unset or lie past the last column.
    // A stored 0 at level 2 gives ColElevePrenom, at level 1 ColEleveNom.
    if (valeur == 0 || valeur >= NombreColonnesEleve)
        return ANiveau == 1 ? TypeColonneEleve::ColEleveNom : TypeColonneEleve::ColElevePrenom;
    return TypeColonneEleve(valeur);
}

// The column is narrowed to one byte. A column of value 0 would read back through ColonneTri as
// the default of its level.
void TMondeFicheListeEtudiantsProgramme::DefinirColonneTri(int32_t ANiveau, TypeColonneEleve AColonne)
{
    (ANiveau == 1 ? FParametres.TriAffichage.ChampsListeEleve1 : FParametres.TriAffichage.ChampsListeEleve2) =
        uint8_t(AColonne);
}

// Only the rank is read again from the settings, not the class or group kind. A rank written
// through the returned reference therefore lasts until the next call, unless MemoriserChoix has
// stored it first.
TChoixRessourceEleves& TMondeFicheListeEtudiantsProgramme::Choix()
{
    FChoix.Rang = FParametres.RangRessourceEleve();
    return FChoix;
}

// Stores both halves of the choice, with the same mapping as the constructor: 1 is groups,
// anything else is classes.
void TMondeFicheListeEtudiantsProgramme::MemoriserChoix()
{
    FParametres.SetGenreAffichageRessourceEleve(FChoix.GenreAffichage == 1
                                                    ? TypeParametreGenreAffichageRessourceEleve::ElevesDeGroupe
                                                    : TypeParametreGenreAffichageRessourceEleve::ElevesDeClasse);
    FParametres.SetRangRessourceEleve(FChoix.Rang);
}

std::vector<std::pair<uint32_t, QString>> TMondeFicheListeEtudiantsProgramme::RessourcesDuChoix(int32_t AGenre)
{
    std::vector<std::pair<uint32_t, QString>> r;
    const TypeGenreRessource genre = AGenre == 1 ? TypeGenreRessource::Groupe : TypeGenreRessource::Classe;
    for (uint32_t n : FBase.XiRessource()->NumerosArticlesDeGenre(genre, false, false)) {
        // Declared inside the loop so that each resource starts from an empty name.
        QString nom;
        AjouterNomClasseOuGroupe(FBase, *FClient, n, nom);
        r.emplace_back(n, nom);
    }
    // Compares by the locale's rules instead of character codes; the stable sort keeps resources
    // of equal name in the order the base gave them.
    std::stable_sort(r.begin(), r.end(),
                     [](const auto& A, const auto& B) { return AnsiCompareStr(A.second, B.second) < 0; });
    return r;
}

std::vector<std::pair<uint32_t, QString>> TMondeFicheListeEtudiantsProgramme::FamillesDEleves()
{
    return IdentsEtNomsFamillesDuGenre(FBase, TypeGenreFamilles::GF_Eleves);
}

// Reads the students one after the other and stops at the first match, so the cost grows with the
// base. 0 means none found; an empty ANumero matches the first student whose number is empty.
uint32_t TMondeFicheListeEtudiantsProgramme::EleveDeNumeroNational(const QString& ANumero)
{
    TXiEleve* eleves = FBase.XiEleve();
    for (uint32_t n : eleves->NumerosArticles()) {
        TypeEleve e;
        // An article that can't be read is passed over.
        if (eleves->TryGet(n, e) && e.NumeroNational == ANumero)
            return n;
    }
    return 0;
}

int32_t TMondeFicheListeEtudiantsProgramme::LongueurMotDePasse()
{
    TXiPublicationSurInternet* publication = FBase.XiPublicationSurInternet();
    // 0 when the base has no publication settings.
    return publication ? int32_t(publication->GetLongueurMotDePasseProfesseur()) : 0;
}

TDateTime TMondeFicheListeEtudiantsProgramme::Aujourdhui()
{
    // The fraction of a TDateTime is the time of day, so floor keeps the date alone: 45000.75
    // becomes 45000.
    return TDateTime(std::floor(Now().Valeur()));
}

// Flips the student's entry in the user's visibility table, not in the student's article. False
// means that nothing was flipped: no net base, no table, no entry for this student, or a refused
// change.
bool TMondeFicheListeEtudiantsProgramme::BasculerVisibilite(uint32_t AEleve)
{
    TSupNetBaseUtilisateur* net = NetBaseDeLaBaseEn<TSupNetBaseUtilisateur>(FBase);
    TVisibiliteElements* v = net ? TableVisibiliteElements(*net, TypeElementVisible::Eleve) : nullptr;
    if (v == nullptr || !v->ExisteVisibilite(AEleve))
        return false;
    if (!v->ModifierVisibilite(AEleve, !v->EstVisible(AEleve)))
        return false;
    // Marked only after the flip has succeeded, so a failed one leaves the settings' state alone.
    FParametres.SetSontModifies(true);
    return true;
}

// The new student is listed at once, whatever the choice above the list.
void TMondeFicheListeEtudiantsProgramme::MarquerExtrait(uint32_t AEleve)
{
    TXiEleve* eleves = FBase.XiEleve();
    TypeEleve e;
    if (eleves->TryGet(AEleve, e) && !e.EstExtrait) {
        e.EstExtrait = true;
        // The flag was set on a local value, so it reaches the base only through this call. A
        // student already extracted is not written again.
        eleves->ModifierArticle(AEleve, e);
    }
}

// Works on FChoix as it stands, without rereading the settings, so a rank not yet stored by
// MemoriserChoix is applied too. Ranks 0 to 2 are the fixed entries: visible students, those with
// a class or group, those without. From 3 on the rank stands for one class or group, 3 being the
// first.
void TMondeFicheListeEtudiantsProgramme::AppliquerChoix()
{
    TContexteElevesListes contexte;
    // The context points at FChoix instead of copying it; it is used only within this call.
    contexte.Choix = &FChoix;
    const int32_t genre = FChoix.GenreAffichage;
    switch (FChoix.Rang) {
    case 0: ModifierExtractionElevesVisibles(FBase, true); break;
    case 1: ExtraireElevesAvecClasseOuGroupe(FBase, genre); break;
    case 2: ExtraireElevesSansClasseOuGroupe(FBase, genre); break;
    default:
        // With 0 to 2 handled above, only a negative rank gets here; it leaves the current
        // extraction as it is.
        if (FChoix.Rang < KPremiereRessourceChoixProgramme)
            return;
        // Comes before the extraction of the chosen class or group, so that visible students
        // extracted by an earlier choice don't stay listed.
        ModifierExtractionElevesVisibles(FBase, false);
        if (genre == 1)
            ExtraireElevesDuGroupeChoisi(FBase, contexte);
        else
            ExtraireElevesDeLaClasseChoisie(FBase, contexte);
        break;
    }
}

// Null when the base has no user net base, so callers must test the result.
TCatalogueColonnes* TMondeFicheListeEtudiantsProgramme::Catalogue()
{
    TSupNetBaseUtilisateur* net = NetBaseDeLaBaseEn<TSupNetBaseUtilisateur>(FBase);
    return net != nullptr ? CatalogueColonnes(*net) : nullptr;
}

QString TMondeFicheListeEtudiantsProgramme::IdentifiantAffichage(int32_t ANiveau)
{
    const IPtr<IMoteurAffichage> moteur = DonnerExtension<IMoteurAffichage>();
    // The IPtr holds the engine for the length of the call; without an engine the identifier is
    // empty.
    return moteur ? moteur->DonnerIDAffichageCourant(ANiveau) : QString();
}

bool TMondeFicheListeEtudiantsProgramme::DansOngletEtudiants()
{
    return IdentifiantAffichage(1) == QLatin1String("ETUDIANTS");
}

// The frames of the current display refresh in place: rebuilding them would free the list
// the user is clicking in, under its own handler.
void TMondeFicheListeEtudiantsProgramme::ActualiserApresVisibilite()
{
    orv::RafraichirAffichageCourant(false, true);
}

IPtr<IServiceEleve> TMondeFicheListeEtudiantsProgramme::ServiceEleve()
{
    return DonnerServiceEleve(FBase.ListeProxies());
}

bool TMondeFicheListeEtudiantsProgramme::SupprimerEleves(const std::vector<uint32_t>& AEleves)
{
    // The prefix selects the free function, which this method's own name hides.
    return orv::SupprimerEleves(FBase, AEleves);
}

// Opens an input over the cell named by AEdition, masked or plain according to AMotDePasse.
// AAbandon is the opposite of the result on every path, and ToucheFinale is passed on to the
// input.
bool TMondeFicheListeEtudiantsProgramme::SaisirTexteCellule(TypeInfosEdition& AEdition, int32_t ALongueurMax,
                                                            bool AObligatoire, bool AMotDePasse, QString& ATexte,
                                                            bool& AAbandon)
{
    // No list, or a list without a grid, leaves nowhere to put the input: it counts as abandoned
    // and ATexte is untouched.
    TOzMStringList* grille = FListe ? FListe->Liste() : nullptr;
    if (!grille) {
        AAbandon = true;
        return false;
    }
    const bool validee = AMotDePasse ? SaisirMotDePasseDansCellule(grille, AEdition.Col, AEdition.Row, ALongueurMax,
                                                                   AObligatoire, nullptr, AEdition.ToucheFinale, ATexte)
                                     : SaisirTexteDansCellule(grille, AEdition.Col, AEdition.Row, ALongueurMax, true,
                                                              AObligatoire, nullptr, AEdition.ToucheFinale, ATexte);
    AAbandon = !validee;
    return validee;
}

// Follows the same contract as SaisirTexteCellule, but the date input is placed by the cell's
// rectangle and not by its column and row.
bool TMondeFicheListeEtudiantsProgramme::SaisirDate(TypeInfosEdition& AEdition, TDateTime& ADate, bool& AAbandon)
{
    TOzMStringList* grille = FListe ? FListe->Liste() : nullptr;
    if (!grille) {
        AAbandon = true;
        return false;
    }
    const bool validee = SaisirDateDansListe(grille, grille->CellRect(AEdition.Col, AEdition.Row), false, TDateTime(0),
                                             TDateTime(0), true, nullptr, AEdition.ToucheFinale, ADate);
    AAbandon = !validee;
    return validee;
}

bool TMondeFicheListeEtudiantsProgramme::EditerPromotions(const std::vector<uint32_t>& AEleves)
{
    TMondeSelectionPromoEtudiantBase monde(FBase, &FParametres);
    // Starts false, so the answer stays no unless the dialog call sets it.
    bool confirme = false;
    OuvrirSelectionPromoEtudiant(monde, AEleves, confirme);
    return confirme;
}

bool TMondeFicheListeEtudiantsProgramme::ChoisirProprietaire(const std::vector<uint32_t>& AEleves)
{
    // The selection callback holds its own copy of AEleves, so it doesn't depend on the caller's
    // vector.
    TMondeFicheProprioBase monde(*this, {.GenreListe = [] { return TypeGenreListe::GL_Eleve; },
                                  .Selection = [AEleves] { return AEleves; },
                                  .ModuleCourant = {},
                                  .CursusCourant = {}});
    return orv::ChoisirProprietaire(FListe, TypeRessourceProprio::Eleve, monde);
}

// Both arguments are ignored: the families are chosen for the current list, from the base alone.
bool TMondeFicheListeEtudiantsProgramme::ChoisirFamilleEleve(uint32_t, const TypeInfosEdition&)
{
    return ChoisirFamillesListeCourante(FBase);
}

bool TMondeFicheListeEtudiantsProgramme::ChoisirCivilite(uint32_t& ACivilite)
{
    return ChoisirCiviliteDansFicheSelection(FBase, FFicheSelection, FListe, ACivilite);
}

// The world is local, so it lasts only as long as the assignment call that uses it.
bool TMondeFicheListeEtudiantsProgramme::ChoisirDateEtAffecter(const std::vector<uint32_t>& ARessources,
                                                               TDateTime& ADate)
{
    TMondeSelecEtudiantBase monde(FBase, *FClient);
    return AffecterEtudiantsAuxPromotions(monde, ARessources, ADate);
}

void TMondeFicheListeEtudiantsProgramme::ChoisirFamille(const QPoint& APoint)
{
    // Without the main window's form there is no popup, and the request is dropped silently.
    if (TFicheGlobales* globales = FicheGlobales())
        globales->ChoisirDansPopUpFamille(TypeGenreFamilles::GF_Eleves, true, 0, APoint);
}

void TMondeFicheListeEtudiantsProgramme::PersonnaliserColonnes(TSXSkinListe& AListe)
{
    OuvrirPersonnalisationDesListesSurListe(Base(), AListe, TypeEnumereListe::ListeAffichageEleve);
}

bool TMondeFicheListeEtudiantsProgramme::CurseurSurGrilleDeLaSelection()
{
    return FrameGrilleSousCurseur() != nullptr;
}

bool TMondeFicheListeEtudiantsProgramme::DeposerSurGrille(uint32_t AEleve)
{
    // 0 stands for no student, as in EleveDeNumeroNational; the test comes first, so no resource
    // is created or dropped for it.
    return AEleve != 0 && DeposerRessourceSousCurseur(CreerRessourceEx(TypeGenreRessourceEx::EleveEx, AEleve));
}

int32_t TMondeFicheListeEtudiantsProgramme::ClasseResolution()
{
    return int32_t(ClasseEcranColonnes());
}

} // namespace orv
