/*
 * Turns a subject's number into what lists and printouts show of it: name, colour, sort rank, hour
 * limits, coefficient and owner. Functions that depend on the user's settings or visibility filter
 * take a TContexteMatieres, while those that only read records take the base; nothing is kept
 * between calls. Record readers go through LireMatiere and answer an unknown subject with an empty
 * text or colour 0. The hour limits are read with the base's places per hour, then formatted by
 * TexteMaxHeuresMatiere. The rest lists and counts subjects, and fills the grouping order of the
 * service lists in a record the caller holds.
 */
#include "screens/listes/matieres/AffichageMatieres.h"

#include "domain/matieres/Matiere.h"
#include "domain/referentiel/CopieGroupeUtilisateur.h"
#include "domain/referentiel/CopieUtilisateur.h"
#include "domain/temps/ParametresTemps.h"
#include "platform/rtl/FloatText.h"
#include "platform/rtl/FormatSettings.h"
#include "presentation/colonnes/EnumereListe.h"
#include "rules/ressources/ParametresUtilisateurClient.h"
#include "runtime/traduction/Dictionnaire.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/visu/LibellesAffichage.h"
#include "timetable/visu/RequetesVisuMatiere.h"
#include "users/parametres/ChampsTri.h"
#include "users/parametres/TriSelonChampsTri.h"
#include "values/temps/CustomTime.h"

#include <algorithm>

namespace orv {

namespace {

// Number 0 means no subject and is refused before the table is asked. AContenu is to be used only
// when the result is true.
bool LireMatiere(TBaseXiOV& ABase, uint32_t AMatiere, TypeMatiere& AContenu)
{
    return AMatiere != 0 && ABase.XiMatiere()->TryGet(AMatiere, AContenu);
}

// Returns 0 when the base has no time parameters or their places per hour are not valid;
// TexteMaxHeuresMatiere turns that 0 into an empty text instead of dividing by it.
uint32_t PlacesParHeureBase(TBaseXiOV& ABase)
{
    const TParametresTemps* temps = ABase.ParametresTemps();
    return temps && temps->PlacesParHeureValides() ? temps->PlacesParHeure() : 0;
}

} // namespace

QString DonnerNomMatiereSelonParametres(const TContexteMatieres& C, uint32_t AMatiere, TypeGenreAffichage AGenre)
{
    if (AMatiere == 0 || !C.Base.XiMatiere()->Existe(AMatiere))
        return {};
    const TypeParametresAffichage champs =
        LireChampsLibelleAffichage(C.Parametres.LibellesAffichage(), TypeCategorieRessource::CR_Matieres, AGenre);
    return C.Base.RequetesVisuMatiere()->GetNomMatiereSelonParametres(AMatiere, champs, QStringLiteral(" - "));
}

// Depends on the table's cursor, unlike the rest of these functions: the caller must have placed
// it on the subject wanted.
QString DonnerNomMatiereCourante(const TContexteMatieres& C, TypeGenreAffichage AGenre)
{
    return DonnerNomMatiereSelonParametres(C, C.Base.XiMatiere()->_Courant()->Numero(), AGenre);
}

// Read without moving the table's cursor, so that the cursor is always where it was.
TColor DonnerCouleurMatiere(TBaseXiOV& ABase, uint32_t AMatiere)
{
    TypeMatiere m;
    // 0 is also a colour a subject can have, so the result does not tell an unknown subject from
    // one stored with colour 0.
    return LireMatiere(ABase, AMatiere, m) ? m.CouleurMatiere : TColor(0);
}

int64_t DonnerValeurTriMatiere(const TContexteMatieres& C, uint32_t AMatiere, TypeGenreAffichage AGenre)
{
    return int64_t(RangMatiereSelonChampTri(C.Base, AMatiere, ChampTriMatiere(C.Parametres.ChampsTri(), AGenre)));
}

// The reverse of DonnerValeurTriMatiere, provided AGenre is the same and the sort setting has not
// changed in between: both read the sort field at the call, and a rank means nothing in another
// order.
uint32_t DonnerMatiereDeValeurTri(const TContexteMatieres& C, uint32_t ARang, TypeGenreAffichage AGenre)
{
    return MatiereDeRangSelonChampTri(C.Base, ARang, ChampTriMatiere(C.Parametres.ChampsTri(), AGenre));
}

QString TexteMaxHeuresMatiere(uint32_t APlaces, uint32_t APlacesParHeure, bool AEnCentiemes, bool AHeuresCadrees,
                              const QString& ASeparateur)
{
    if (APlaces == 0 || APlacesParHeure == 0)
        return {};
    // Multiplies before dividing, in 64 bits: 3 places at 2 per hour give 10800 / 2 = 5400
    // seconds, where dividing first would lose the half hour. A remainder below one second is
    // dropped.
    const int64_t secondes = int64_t(APlaces) * 3600 / int64_t(APlacesParHeure);
    const QString heures = AHeuresCadrees ? QStringLiteral("#0") : QStringLiteral("0");
    using F = TCustomTime::TypeFormatHeure;
    // In hundredths, 5400 seconds read 1,50. The comma is fixed here and ASeparateur is not used.
    if (AEnCentiemes)
        return TCustomTime::FormaterHeure(secondes, F::FH_CentiemesHeures, QStringLiteral(","), heures,
                                          QStringLiteral("00"));
    return TCustomTime::FormaterHeure(secondes, F::FH_HeuresMinutes,
                                      ASeparateur.isEmpty() ? Txt_(u"SupConstH") : ASeparateur, heures,
                                      QStringLiteral("00"));
}

QString TexteCoefficientMatiere(uint32_t ACoeffCCCA)
{
    if (ACoeffCCCA == 0)
        return QStringLiteral("-");
    // Coefficients are stored times 100, so 150 gives "1,5", with a decimal comma whatever the
    // system's settings.
    return FloatToStr(static_cast<long double>(ACoeffCCCA) / 100, FormatSettingsFrancais());
}

// The result is empty for an unknown subject as well as for a limit of 0, so it cannot serve to
// test whether the subject exists.
QString DonnerTexteMaxHeuresJour(TBaseXiOV& ABase, uint32_t AMatiere, bool AEnCentiemes, bool AHeuresCadrees,
                                 const QString& ASeparateur)
{
    TypeMatiere m;
    if (!LireMatiere(ABase, AMatiere, m))
        return {};
    return TexteMaxHeuresMatiere(m.MaxHeuresJour, PlacesParHeureBase(ABase), AEnCentiemes, AHeuresCadrees, ASeparateur);
}

QString DonnerTexteMaxHeuresHebdo(TBaseXiOV& ABase, uint32_t AMatiere, bool AEnCentiemes, bool AHeuresCadrees,
                                  const QString& ASeparateur)
{
    TypeMatiere m;
    if (!LireMatiere(ABase, AMatiere, m))
        return {};
    return TexteMaxHeuresMatiere(m.MaxHeuresHebdo, PlacesParHeureBase(ABase), AEnCentiemes, AHeuresCadrees,
                                 ASeparateur);
}

QString DonnerNomProfilProprietaireMatiere(TBaseXiOV& ABase, uint32_t AMatiere)
{
    TypeMatiere m;
    TypeCopieUtilisateur copie;
    TypeCopieGroupeUtilisateur groupe;
    // The order of these tests matters: each lookup uses a number filled in by the one before,
    // from subject to owner to the owner's group, and the first missing link ends the chain with
    // an empty text.
    if (!LireMatiere(ABase, AMatiere, m) || m.Proprietaire == 0
        || !ABase.XiCopieUtilisateur()->TryGet(m.Proprietaire, copie) || copie.NoCopieGroupe == 0
        || !ABase.XiCopieGroupeUtilisateur()->TryGet(copie.NoCopieGroupe, groupe))
        return {};
    return groupe.Nom;
}

// Stops one link before the profile, so an owner without a group has a name here and an empty
// profile there.
QString DonnerNomProprietaireMatiere(TBaseXiOV& ABase, uint32_t AMatiere)
{
    TypeMatiere m;
    TypeCopieUtilisateur copie;
    if (!LireMatiere(ABase, AMatiere, m) || m.Proprietaire == 0
        || !ABase.XiCopieUtilisateur()->TryGet(m.Proprietaire, copie))
        return {};
    return copie.Nom;
}

std::vector<uint32_t> ListerNumerosMatieres(const TContexteMatieres& C, TypeListeMatieres AGenre)
{
    std::vector<uint32_t> matieres;
    const uint32_t vide = C.Base.XiMatiere()->FNumeroArticleVide;
    for (const uint32_t n : C.Base.XiMatiere()->NumerosArticles()) {
        // Without a visibility filter every subject passes; the table's empty subject is left out
        // in either case.
        if (n == vide || (C.VisibleSelonFiltrage && !C.VisibleSelonFiltrage(n)))
            continue;
        const bool extraite = C.Parametres.EstExtrait(TypeEnsembleExtraits::Matieres, n);
        // For Extraites the comparison keeps the extracted subjects; for a kind other than Toutes
        // and Extraites it keeps those that are not.
        if (AGenre == TypeListeMatieres::Toutes || (AGenre == TypeListeMatieres::Extraites) == extraite)
            matieres.push_back(n);
    }
    std::sort(matieres.begin(), matieres.end());
    return matieres;
}

// Kind 0 counts the table's records without the visibility filter, while 1 and 2 count through it,
// so 0 can give more than 1. Any other kind gives 0.
uint32_t NombreMatieres(const TContexteMatieres& C, int32_t AGenre)
{
    switch (AGenre) {
    case 0: {
        // The empty subject is not counted; a table that lacks it yet counts all its subjects.
        const uint32_t articles = C.Base.XiMatiere()->NombreArticles();
        // The test on articles keeps the unsigned subtraction from wrapping round on an empty
        // table.
        return C.Base.XiMatiere()->FNumeroArticleVide != 0 && articles > 0 ? articles - 1 : articles;
    }
    case 1:
        return uint32_t(ListerNumerosMatieres(C, TypeListeMatieres::Toutes).size());
    case 2:
        return uint32_t(ListerNumerosMatieres(C, TypeListeMatieres::Extraites).size());
    default:
        return 0;
    }
}

// Fills one row per service list, in the order subject, teacher, class, room. Bytes no column
// reaches keep the caller's values, and when two writes meet on a byte the later one stays, so the
// order of the calls counts.
void InitialiserOrdreRegroupementsServices(TOrdreRegroupementsServices& AOrdre, const TRangColonneService& ARang,
                                           bool AAfficherMatierePourServices)
{
    using R = TypeRegroupementService;
    using L = TypeEnumereListe;
    // A rank outside the row's levels writes nothing: the row has five bytes.
    const auto ecrire = [&AOrdre](size_t ALigne, int64_t AOctet, R AGenre) {
        if (AOctet >= 0 && AOctet < int64_t(NombreNiveauxServices))
            AOrdre[ALigne][size_t(AOctet)] = uint8_t(AGenre);
    };
    const auto rang = [&ARang](L AListe, const char* AColonne) -> int64_t { return ARang ? ARang(AListe, AColonne) : 0; };
    // Ranks start at 1 and bytes at 0: rank 3 writes byte 2. A rank of 0, which is also the answer
    // when there is no lookup, writes nothing.
    const auto placer = [&](size_t ALigne, L AListe, const char* AColonne, R AGenre, int64_t ADecalage = 1) {
        const int64_t r = rang(AListe, AColonne);
        if (r > 0)
            ecrire(ALigne, r - ADecalage, AGenre);
    };

    placer(0, L::ListeAffichageServiceMatiere, "ColFamilleSM", R::Famille);
    if (AAfficherMatierePourServices)
        placer(0, L::ListeAffichageServiceMatiere, "ColMatiereSM", R::Matiere);
    else
        ecrire(0, 1, R::Matiere);
    placer(0, L::ListeAffichageServiceMatiere, "ColProfesseurSM", R::Professeur);
    placer(0, L::ListeAffichageServiceMatiere, "ColDiplomeSM", R::Diplome);
    // Written after the columns, so the fifth level of this row is Aucun even if a column has rank
    // 5.
    ecrire(0, 4, R::Aucun);

    placer(1, L::ListeAffichageServiceProf, "ColFamilleSP", R::Famille);
    placer(1, L::ListeAffichageServiceProf, "ColProfesseurSP", R::Professeur);
    placer(1, L::ListeAffichageServiceProf, "ColMatiereSP", R::Matiere);
    placer(1, L::ListeAffichageServiceProf, "ColDiplomeSP", R::Diplome);
    ecrire(1, 4, R::Aucun);

    placer(2, L::ListeAffichageServiceClasse, "ColFamilleSC", R::Famille);
    placer(2, L::ListeAffichageServiceClasse, "ColDiplomeSC", R::Diplome);
    // A subject or teacher column past the fourth level moves both up one level.
    const int64_t decalage = rang(L::ListeAffichageServiceClasse, "ColMatiereSC") > 4
                                     || rang(L::ListeAffichageServiceClasse, "ColProfesseurSC") > 4
                                 ? 2
                                 : 1;
    // With the subject at rank 4 and the teacher at rank 5, the shift of 2 writes bytes 2 and 3
    // instead of 3 and 4. At rank 1 the shift gives -1, which ecrire ignores.
    placer(2, L::ListeAffichageServiceClasse, "ColMatiereSC", R::Matiere, decalage);
    placer(2, L::ListeAffichageServiceClasse, "ColProfesseurSC", R::Professeur, decalage);

    placer(3, L::ListeAffichageServiceSalle, "ColFamilleSS", R::Famille);
    placer(3, L::ListeAffichageServiceSalle, "ColSalleSS", R::Salle);
    placer(3, L::ListeAffichageServiceSalle, "ColMatiereSS", R::Matiere);
    placer(3, L::ListeAffichageServiceSalle, "ColProfesseurSS", R::Professeur);
    placer(3, L::ListeAffichageServiceSalle, "ColDiplomeSS", R::Diplome);
}

} // namespace orv
