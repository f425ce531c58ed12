/*
 * Implements what the cursus and module list worlds share, with TProgramme supplying the genre,
 * the sort field and the visible column bits. Column calls look up the catalogue of the base's
 * settings file each time and have a fallback, or do nothing, when it is null. The sort column
 * lives in the user's settings as a rank: ColonneTri checks it on reading, DefinirColonneTri
 * writes it, and AppliquerColonnes brings it in line with what the list really sorts on.
 */
#pragma once
// The members of TMondeListeCursusModulesProgramme<TProgramme>, included by each kind's world
// source file (MondeListeCursusProgramme.cpp, MondeListeModulesProgramme.cpp) after the kind's
// own headers, which instantiates the world there.
// Threads: the user-interface thread only.

#include "app/mondes/colonnes/CatalogueSurListeProgramme.h"
#include "app/mondes/colonnes/PersonnalisationListesProgramme.h"
#include "app/mondes/cursus/MondeListeCursusModulesProgramme.h"
#include "app/mondes/familles/MondeChoixFamilleProgramme.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "data/basexi/ListeNetBases.h"
#include "display/principal/FicheGlobales.h"
#include "domain/matieres/Famille.h"
#include "platform/rtl/Locale.h"
#include "presentation/cellules/ListeSkinneeCatalogue.h"
#include "presentation/colonnes/CatalogueColonnes.h"
#include "presentation/colonnes/ClasseEcranColonnes.h"
#include "presentation/colonnes/StockageColonnes.h"
#include "rules/ressources/ParametresUtilisateurClient.h"
#include "screens/cursus/SupAffCursus.h"
#include "screens/listes/ressources/RubriquesDeployeesParametres.h"
#include "timetable/base/BaseXiOV.h"
#include "users/base/DroitsUtilisateur.h"
#include "users/fichierparametres/SupNetBaseUtilisateur.h"
#include "users/parametres/ParametresUtilisateur.h"

#include <QString>

#include <algorithm>
#include <utility>

namespace orv {

namespace cursusmodulesprogramme {

// The column catalogue of the settings file of the world's base; null when that base is no
// longer open.
inline TCatalogueColonnes* Catalogue(const TBaseXiOV& ABase)
{
    // Looked up on each call rather than kept, so no pointer to a closed settings file remains.
    // Callers must test the result for null.
    auto* net = NetBaseDeLaBaseEn<TSupNetBaseUtilisateur>(ABase);
    return net ? CatalogueColonnes(*net) : nullptr;
}

} // namespace cursusmodulesprogramme

template <class TProgramme>
TMondeListeCursusModulesProgramme<TProgramme>::TMondeListeCursusModulesProgramme(TBaseXiOV& ABase,
                                                                                TParametresUtilisateur& AParametres,
                                                                                std::function<bool(uint32_t)> AFiltre)
    : THoteEcranProgramme<typename TProgramme::TInterface>(ABase, AParametres), FBase(ABase), FParametres(AParametres),
      FClient(ClientParametresUtilisateur(AParametres)),
      FRubriques(FairePossede<TRubriquesDeployeesParametres>(AParametres, TProgramme::GenreFamilles))
{
    // FClient has to exist before the context that is built from it; the fields are declared in
    // that order, so the context is also destroyed first.
    FContexte = FairePossede<TContexteCursus>(TContexteCursus{FBase, *FClient, std::move(AFiltre)});
}

template <class TProgramme>
TMondeListeCursusModulesProgramme<TProgramme>::~TMondeListeCursusModulesProgramme() = default;

template <class TProgramme>
void TMondeListeCursusModulesProgramme<TProgramme>::RenseignerRubriques(typename TProgramme::TGenre::TContexte& AContexte)
{
    // The context receives a plain pointer, directly and inside the callback, to an object this
    // world owns. The context must therefore not be used once the world is destroyed.
    TRubriquesDeployeesParametres* rubriques = FRubriques.get();
    AContexte.Rubriques = rubriques;
    AContexte.RubriqueDeployee = [rubriques](uint32_t ARubrique) { return rubriques->EstDeployee(ARubrique); };
}

template <class TProgramme>
bool TMondeListeCursusModulesProgramme<TProgramme>::DroitCreationCursus()
{
    return DroitUtilisateurCreationDeCursus(FBase);
}

template <class TProgramme>
bool TMondeListeCursusModulesProgramme<TProgramme>::DroitModificationCursus()
{
    return DroitUtilisateurModificationDeCursus(FBase);
}

template <class TProgramme>
bool TMondeListeCursusModulesProgramme<TProgramme>::DroitSuppressionCursus()
{
    return DroitUtilisateurSuppressionDeCursus(FBase);
}

template <class TProgramme>
typename TProgramme::TGenre::TCol TMondeListeCursusModulesProgramme<TProgramme>::ColonneTri()
{
    using G = typename TProgramme::TGenre;
    // The stored byte may hold a rank that is no column of this kind, so it is checked before the
    // cast. A value of ColVisible + 1, for example, gives ColLibelle; the stored byte itself is
    // not corrected here.
    const uint8_t rang = TProgramme::ChampTri(FParametres);
    return rang >= uint8_t(G::ColCode) && rang <= uint8_t(G::ColVisible) ? TCol(rang)
                                                                                         : G::ColLibelle;
}

template <class TProgramme>
void TMondeListeCursusModulesProgramme<TProgramme>::DefinirColonneTri(TCol AColonne)
{
    // ChampTri returns a reference, so this writes straight into the user's settings. No setter is
    // involved, hence the explicit mark below that they have changed.
    TProgramme::ChampTri(FParametres) = uint8_t(AColonne);
    FParametres.SetSontModifies(true);
}

template <class TProgramme>
std::vector<TFamilleListeCursusModules> TMondeListeCursusModulesProgramme<TProgramme>::Familles()
{
    std::vector<TFamilleListeCursusModules> familles;
    // A number whose record can't be read is skipped, so the result may be shorter than the list
    // of numbers.
    for (const uint32_t n : FBase.XiFamille()->NumerosArticlesDuGenre(TProgramme::GenreFamilles)) {
        TypeFamille f;
        if (FBase.XiFamille()->TryGet(n, f))
            familles.push_back({n, f.Ident, f.Nom});
    }
    // Names are compared with AnsiCompareStr rather than by raw character codes. The sort is
    // stable: two families of the same name keep the order in which the base gave them.
    std::stable_sort(familles.begin(), familles.end(), [](const TFamilleListeCursusModules& A, const TFamilleListeCursusModules& B) {
        return AnsiCompareStr(A.Nom, B.Nom) < 0;
    });
    return familles;
}

template <class TProgramme>
TEnsembleColonnesLignes TMondeListeCursusModulesProgramme<TProgramme>::ColonnesVisibles()
{
    using G = typename TProgramme::TGenre;
    TEnsembleColonnesLignes visibles;
    if (TCatalogueColonnes* catalogue = cursusmodulesprogramme::Catalogue(FBase)) {
        // Bit c stands for the column of rank c, so bits of value 5 (binary 101) include columns 0
        // and 2. The mask has 16 bits: a column of rank 16 or more could not be shown this way
        // without widening it.
        const uint16_t bits = TProgramme::ColonnesVisibles(*catalogue);
        for (int32_t c = 0; c <= int32_t(G::ColVisible); ++c)
            if ((bits & (1u << c)) != 0)
                visibles.Inclure(c);
    } else {
        // Without a catalogue, every column from ColCode to ColVisible is shown, so the list stays
        // usable.
        for (int32_t c = int32_t(G::ColCode); c <= int32_t(G::ColVisible); ++c)
            visibles.Inclure(c);
    }
    return visibles;
}

template <class TProgramme>
void TMondeListeCursusModulesProgramme<TProgramme>::AppliquerColonnes(TSXSkinListe& AListe)
{
    using G = typename TProgramme::TGenre;
    // The list is given the wanted sort column and ColLibelle as the second choice. The name
    // returned is compared with the setting below.
    const QString tri = AppliquerCatalogueSurListe(
        cursusmodulesprogramme::Catalogue(FBase), AListe, G::EnumereListe,
        QString::fromLatin1(G::NomColonne(ColonneTri())), QString::fromLatin1(G::NomColonne(G::ColLibelle)));
    // Turns the returned name back into a rank and stores it only when it differs from the current
    // sort column, so an unchanged sort does not mark the settings as modified. A name that
    // matches no column leaves the setting alone.
    for (int32_t c = int32_t(G::ColCode); c <= int32_t(G::ColVisible); ++c)
        if (tri == QLatin1String(G::NomColonne(TCol(c))) && TCol(c) != ColonneTri())
            DefinirColonneTri(TCol(c));
}

template <class TProgramme>
void TMondeListeCursusModulesProgramme<TProgramme>::PersonnaliserColonnes(TSXSkinListe& AListe)
{
    using G = typename TProgramme::TGenre;
    // Base() is reached through this-> because the base class depends on the template parameter; a
    // plain call would not be looked up there.
    OuvrirPersonnalisationDesListesSurListe(this->Base(), AListe, G::EnumereListe);
}

template <class TProgramme>
void TMondeListeCursusModulesProgramme<TProgramme>::ColonnesDeplacees(TSXSkinListe& AListe)
{
    using G = typename TProgramme::TGenre;
    // Without a catalogue the move is not recorded anywhere, and the list keeps it only on screen.
    if (TCatalogueColonnes* catalogue = cursusmodulesprogramme::Catalogue(FBase))
        ReporterColonnesDeplacees(*catalogue, AListe, G::EnumereListe);
}

// The widths of the screen-size class the list takes (see AppliquerColonnes).
template <class TProgramme>
void TMondeListeCursusModulesProgramme<TProgramme>::LargeurColonneChangee(TSXSkinListe& AListe, int32_t ANumero)
{
    using G = typename TProgramme::TGenre;
    // Only column ANumero is reported, under the current screen class, so widths must be applied
    // and recorded for the same class to be found again.
    if (TCatalogueColonnes* catalogue = cursusmodulesprogramme::Catalogue(FBase))
        ReporterLargeurColonne(*catalogue, AListe, G::EnumereListe, ANumero,
                               ClasseEcranColonnes());
}

template <class TProgramme>
bool TMondeListeCursusModulesProgramme<TProgramme>::ChoisirSousFamilles(TSXSkinListe&, int32_t, int32_t)
{
    // The list and cell arguments are unnamed because they are not used: the chooser works on the
    // current list, so the calling list must be the current one.
    return ChoisirFamillesListeCourante(this->Base());
}

template <class TProgramme>
void TMondeListeCursusModulesProgramme<TProgramme>::ChoisirFamilleDansPopUp(const QPoint& APoint, bool AAvecNouveau)
{
    // Does nothing when the global form does not exist.
    if (TFicheGlobales* globales = FicheGlobales())
        globales->ChoisirDansPopUpFamille(TProgramme::GenreFamilles, AAvecNouveau, 0, APoint);
}

} // namespace orv
