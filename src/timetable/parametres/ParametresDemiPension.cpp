/*
 * Computes, stores, rescales and saves the settings of the lunch break and of the day's breaks.
 * Defaults and corrections are derived from the time grid, so the grid must be attached and filled
 * before Initialiser runs. The setters hand their change to ModifierChamp with a command number,
 * and TraiterCommandeModification turns such a command back into the same setter call.
 * Initialisation, correction, conversion and Assign write the fields directly and so send no
 * command.
 */
#include "timetable/parametres/ParametresDemiPension.h"

#include "core/serialisation/Erreur.h"
#include "domain/temps/ParametresTemps.h"
#include "platform/rtl/Format.h"
#include "platform/rtl/Possede.h"
#include "timetable/parametres/LibelleHeure.h"
#include "timetable/parametres/Messages.h"

namespace orv {

// Keeps both pointers without ever deleting them, so their targets must outlive the block. Null
// labels are handled, but a null grid must be replaced through SetParametresTemps before the
// defaults are computed.
TParametresDemiPension::TParametresDemiPension(TParametresTemps* AParametresTemps,
                                               TParametresLibelleHeure* ALibelleHeure)
    : FParametresTemps(AParametresTemps), FLibelleHeure(ALibelleHeure)
{
}

void TParametresDemiPension::Initialiser()
{
    FRegroupementAutourDP = false;
    InitialiserAvecCorrection(false);
    FEspacementMinimumClasse = 0;
    FEspacementMinimumProfesseur = 0;
    for (int32_t i = 0; i < NombrePauses; ++i) {
        FPauseActive[i] = false;
        FPausePlace[i] = 0;
    }
}

// The steps run in the order start, end, length, because each test reads the values the previous
// step may just have corrected. With 20 places a day and 2 an hour, a start of 0, an end of 9 and
// a length of 3 become 8, 9 and 1: the end still fits, the length no longer does.
void TParametresDemiPension::InitialiserAvecCorrection(bool AUniquementSiIncoherent)
{
    const uint32_t pj = FParametresTemps->FPlacesParJour;
    const uint32_t ph = FParametresTemps->PlacesParHeure();
    const bool tout = !AUniquementSiIncoherent;
    if (tout)
        FActivation = false;
    // PJ - 2 in signed arithmetic: a day of one place has no valid start.
    if (tout || FDebut == 0 || int64_t(FDebut) > int64_t(pj) - 2) {
        // Middle of the day less one hour, unless that would reach place 0, which counts as no
        // start. 20 places at 2 an hour give 10, then 8; a day of 2 places at 2 an hour stays at
        // 1.
        FDebut = pj / 2;
        if (FDebut > ph)
            FDebut -= ph;
    }
    if (tout || FFin <= FDebut || FFin >= pj) {
        // One hour past the middle, then adjusted to a start that was kept. With 20 places at 2 an
        // hour and a start of 18, the end goes from 12 to 20, which is outside the day, and
        // finally to 19.
        FFin = ph + pj / 2;
        if (FFin <= FDebut)
            FFin = FDebut + ph;
        if (FFin >= pj)
            FFin = FDebut + 1;
    }
    // The end is past the start by now, given at least one place an hour, so the unsigned
    // subtraction does not wrap.
    if (tout || FDuree == 0 || FFin - FDebut < FDuree) {
        // A meal lasts one hour, or half the span when the span is shorter than that. Half of a
        // span of 1 is 0, hence the floor of one place.
        FDuree = ph;
        if (ph > FFin - FDebut)
            FDuree = (FFin - FDebut) / 2;
        if (FDuree == 0)
            FDuree = 1;
    }
    // The kinds of resources have no link with the grid, so a mere correction leaves them alone,
    // as it does the activation.
    if (tout)
        FGenresRessources = {TypeGenreRessourceEx::ProfesseurEx, TypeGenreRessourceEx::GroupeEx,
                             TypeGenreRessourceEx::ClasseEx, TypeGenreRessourceEx::PartieEx,
                             TypeGenreRessourceEx::EleveEx};
    // Tested in both modes: 30 in a day of 20 places becomes 10.
    if (FPlaceDemiJournee > pj)
        FPlaceDemiJournee = pj / 2;
}

// Computes the place without storing it; a caller that wants it kept passes it to
// SetPlaceDemiJournee.
uint32_t TParametresDemiPension::CalculerPositionPlaceDemiJournee() const
{
    const uint32_t pj = FParametresTemps->FPlacesParJour;
    // The search stops at the shorter of the day and the label table, so no label is asked for
    // beyond either. Without labels, or when none begins with "12", the middle of the day answers.
    if (FLibelleHeure)
        for (uint32_t p = 0; p < pj && p < NombrePlacesLibelles; ++p)
            if (FLibelleHeure->GetLibelleHeure(TypePositionPlage::H_Debut, p).startsWith(QStringLiteral("12")))
                return p;
    return pj / 2;
}

// The destination comes first in the parameters: (4, 2) goes from 2 places an hour to 4 and moves
// a start of 8 to 16.
void TParametresDemiPension::ConvertirGrilleHoraire(uint32_t APlacesParHeureDest, uint32_t APlacesParHeureSrc)
{
    const auto valide = [](uint32_t n) { return n >= 1 && n <= TParametresTemps::PlacesParHeureMax; };
    // Both numbers are checked before a field is touched, so a refused conversion leaves the block
    // as it was. The check on the source also rules out a division by zero.
    if (!valide(APlacesParHeureDest) || !valide(APlacesParHeureSrc)) {
        // The message reads "from, to", so the arguments are given in the reverse order of the
        // parameters.
        IPtr<IResultat> erreur(CreerPartage<TErreur>(Format(
            parametresov::MsgConversionGrilleImpossible(), {int64_t(APlacesParHeureSrc), int64_t(APlacesParHeureDest)})));
        throw EExceptionParametresTemps(erreur.get());
    }
    // Multiplies before dividing, in 64 bits so that the product cannot overflow. The division
    // drops the remainder: a length of 5 going from 4 places an hour to 2 gives 10 / 4 = 2.
    const auto convertir = [&](uint32_t v) {
        return uint32_t(uint64_t(APlacesParHeureDest) * v / APlacesParHeureSrc);
    };
    FDebut = convertir(FDebut);
    FFin = convertir(FFin);
    FDuree = convertir(FDuree);
    FPlaceDemiJournee = convertir(FPlaceDemiJournee);
}

// Turns a break number 1 to 4 into an array index 0 to 3. The accessors of the breaks all pass
// through here, so a wrong number throws before the arrays are reached.
int32_t TParametresDemiPension::IndicePause(int32_t APause)
{
    if (APause < 1 || APause > NombrePauses)
        throw ERangeError(Format(parametresov::MsgPauseInexistante(), {int64_t(APause)}));
    return APause - 1;
}

bool TParametresDemiPension::GetPauseActive(int32_t APause) const
{
    return FPauseActive[IndicePause(APause)];
}

uint8_t TParametresDemiPension::GetPausePlace(int32_t APause) const
{
    return FPausePlace[IndicePause(APause)];
}

// ModifierChamp gets the field, the new value and the command number; setting the value already
// held sends no command. The value itself is not compared with the grid here, which is the work of
// InitialiserAvecCorrection.
void TParametresDemiPension::SetActivation(bool AValeur)
{
    ModifierChamp(FActivation, AValeur, cModifActivation);
}
void TParametresDemiPension::SetDebut(uint32_t AValeur)
{
    ModifierChamp(FDebut, AValeur, cModifDebut);
}
void TParametresDemiPension::SetFin(uint32_t AValeur)
{
    ModifierChamp(FFin, AValeur, cModifFin);
}
void TParametresDemiPension::SetDureeService(uint32_t AValeur)
{
    ModifierChamp(FDuree, AValeur, cModifDureeService);
}
void TParametresDemiPension::SetRegroupementAutourDP(bool AValeur)
{
    ModifierChamp(FRegroupementAutourDP, AValeur, cModifRegroupementAutourDP);
}
void TParametresDemiPension::SetEspacementMinimumClasse(uint32_t AValeur)
{
    ModifierChamp(FEspacementMinimumClasse, AValeur, cModifEspacementMinimumClasse);
}
void TParametresDemiPension::SetEspacementMinimumProfesseur(uint32_t AValeur)
{
    ModifierChamp(FEspacementMinimumProfesseur, AValeur, cModifEspacementMinimumProfesseur);
}
void TParametresDemiPension::SetPlaceDemiJournee(uint32_t AValeur)
{
    ModifierChamp(FPlaceDemiJournee, AValeur, cModifPlaceDemiJournee);
}

void TParametresDemiPension::SetGenresRessources(TypeGenresRessourcesEx AValeur)
{
    // A set of kinds travels as one unnamed cardinal, which the replay converts back with
    // CardinalEnGenresRessourcesEx.
    ModifierChamp(FGenresRessources, AValeur, cModifGenresRessources, [&] {
        return QList<IPtr<ICustomParametre>>{
            MakeCardinal(TMethodesGenresRessources::GenresRessourcesExEnCardinal(AValeur), QString())};
    });
}

void TParametresDemiPension::SetPauseActive(int32_t APause, bool AValeur)
{
    // The command must also say which break it concerns, so both parameters are named. The replay
    // looks them up under these exact names, and the break number stays 1-based.
    ModifierChamp(FPauseActive[IndicePause(APause)], AValeur, cModifPauseActive, [&] {
        return QList<IPtr<ICustomParametre>>{MakeCardinal(uint32_t(APause), QStringLiteral("APause")),
                                             MakeBoolean(AValeur, QStringLiteral("AActive"))};
    });
}

void TParametresDemiPension::SetPausePlace(int32_t APause, uint32_t AValeur)
{
    // Narrowed first, so that the stored place and the one sent in the command are the same byte:
    // 300 becomes 44 in both.
    const uint8_t octet = uint8_t(AValeur);
    ModifierChamp(FPausePlace[IndicePause(APause)], octet, cModifPausePlace, [&] {
        return QList<IPtr<ICustomParametre>>{MakeCardinal(uint32_t(APause), QStringLiteral("APause")),
                                             MakeCardinal(octet, QStringLiteral("APlace"))};
    });
}

// Returns false just for a command number it does not know. A known number whose break is out of
// range still counts as handled.
bool TParametresDemiPension::TraiterCommandeModification(int32_t AIdentifiantMethode,
                                                         const TDictionnaireParametres& AParametres)
{
    const QString sansNom;
    switch (AIdentifiantMethode) {
    case cModifActivation: SetActivation(AParametres.GetBoolean(sansNom)); break;
    case cModifDebut: SetDebut(AParametres.GetCardinal(sansNom)); break;
    case cModifFin: SetFin(AParametres.GetCardinal(sansNom)); break;
    case cModifDureeService: SetDureeService(AParametres.GetCardinal(sansNom)); break;
    case cModifGenresRessources:
        SetGenresRessources(TMethodesGenresRessources::CardinalEnGenresRessourcesEx(AParametres.GetCardinal(sansNom)));
        break;
    case cModifRegroupementAutourDP: SetRegroupementAutourDP(AParametres.GetBoolean(sansNom)); break;
    case cModifEspacementMinimumClasse: SetEspacementMinimumClasse(AParametres.GetCardinal(sansNom)); break;
    case cModifEspacementMinimumProfesseur: SetEspacementMinimumProfesseur(AParametres.GetCardinal(sansNom)); break;
    case cModifPlaceDemiJournee: SetPlaceDemiJournee(AParametres.GetCardinal(sansNom)); break;
    case cModifPauseActive:
    case cModifPausePlace: {
        // Checked while still unsigned, so a huge number cannot turn negative in the cast, and
        // IndicePause does not throw during a replay.
        const uint32_t pause = AParametres.GetCardinal(QStringLiteral("APause"));
        // A break that does not exist comes from a damaged command: nothing to apply.
        if (pause < 1 || pause > uint32_t(NombrePauses))
            return true;
        if (AIdentifiantMethode == cModifPauseActive)
            SetPauseActive(int32_t(pause), AParametres.GetBoolean(QStringLiteral("AActive")));
        else
            SetPausePlace(int32_t(pause), AParametres.GetCardinal(QStringLiteral("APlace")));
        break;
    }
    default: return false;
    }
    return true;
}

// Does nothing for a source of another class or for the block itself. The grid and label pointers
// are not copied: the target stays attached to its own.
void TParametresDemiPension::Assign(const TParametresBase& ASource)
{
    const auto* s = dynamic_cast<const TParametresDemiPension*>(&ASource);
    if (!s || s == this)
        return;
    FActivation = s->FActivation;
    FDebut = s->FDebut;
    FFin = s->FFin;
    FDuree = s->FDuree;
    FGenresRessources = s->FGenresRessources;
    FRegroupementAutourDP = s->FRegroupementAutourDP;
    FEspacementMinimumClasse = s->FEspacementMinimumClasse;
    FEspacementMinimumProfesseur = s->FEspacementMinimumProfesseur;
    FPlaceDemiJournee = s->FPlaceDemiJournee;
    for (int32_t i = 0; i < NombrePauses; ++i) {
        FPauseActive[i] = s->FPauseActive[i];
        FPausePlace[i] = s->FPausePlace[i];
    }
}

// The field names are the keys GetValeursStructure looks up, so a name or a type changed here must
// change there too.
bool TParametresDemiPension::GetInfosStructure(TAssociationStringObject&, TStructureTable* AInfos)
{
    AInfos->SetNomTable(QStringLiteral("ORV_PARAM_BASES_DEMIPENS"));
    AInfos->AjouterChamp(FairePossede<TStructureChampBoolean>(QStringLiteral("ACTIVATION")));
    AInfos->AjouterChamp(FairePossede<TStructureChampCardinal>(QStringLiteral("DEBUT")));
    AInfos->AjouterChamp(FairePossede<TStructureChampCardinal>(QStringLiteral("FIN")));
    AInfos->AjouterChamp(FairePossede<TStructureChampCardinal>(QStringLiteral("DUREE")));
    AInfos->AjouterChamp(FairePossede<TStructureChampChaine>(QStringLiteral("GENRESRESSOURCES"), 100));
    AInfos->AjouterChamp(FairePossede<TStructureChampBoolean>(QStringLiteral("REGROUPEMENTAUTOURDP")));
    AInfos->AjouterChamp(FairePossede<TStructureChampCardinal>(QStringLiteral("ESPACEMENTMINIMUMCLASSE")));
    AInfos->AjouterChamp(FairePossede<TStructureChampCardinal>(QStringLiteral("ESPACEMENTMINIMUMPROFESSEUR")));
    AInfos->AjouterChamp(FairePossede<TStructureChampCardinal>(QStringLiteral("PLACEDEMIJOURNEE")));
    // The names carry the break number, PAUSEACTIVE1 to PAUSEACTIVE4, while the arrays start at 0.
    for (int32_t n = 1; n <= NombrePauses; ++n) {
        AInfos->AjouterChamp(FairePossede<TStructureChampBoolean>(QStringLiteral("PAUSEACTIVE%1").arg(n)));
        AInfos->AjouterChamp(FairePossede<TStructureChampInteger>(QStringLiteral("PAUSEPLACE%1").arg(n)));
    }
    return true;
}

// The record number is ignored since the table holds a single record.
void TParametresDemiPension::GetValeursStructure(TDictionnaireStructureChamp& AChamps, int32_t)
{
    AChamps.GetChamp(QStringLiteral("ACTIVATION"))->SetValeur(FActivation);
    AChamps.GetChamp(QStringLiteral("DEBUT"))->SetValeur(FDebut);
    AChamps.GetChamp(QStringLiteral("FIN"))->SetValeur(FFin);
    AChamps.GetChamp(QStringLiteral("DUREE"))->SetValeur(FDuree);
    AChamps.GetChamp(QStringLiteral("GENRESRESSOURCES"))->SetValeur(GenresRessourcesExEnChaine(FGenresRessources));
    AChamps.GetChamp(QStringLiteral("REGROUPEMENTAUTOURDP"))->SetValeur(FRegroupementAutourDP);
    AChamps.GetChamp(QStringLiteral("ESPACEMENTMINIMUMCLASSE"))->SetValeur(FEspacementMinimumClasse);
    AChamps.GetChamp(QStringLiteral("ESPACEMENTMINIMUMPROFESSEUR"))->SetValeur(FEspacementMinimumProfesseur);
    AChamps.GetChamp(QStringLiteral("PLACEDEMIJOURNEE"))->SetValeur(FPlaceDemiJournee);
    for (int32_t n = 1; n <= NombrePauses; ++n) {
        AChamps.GetChamp(QStringLiteral("PAUSEACTIVE%1").arg(n))->SetValeur(FPauseActive[n - 1]);
        // Widened from a byte to the signed integer the field was declared with.
        AChamps.GetChamp(QStringLiteral("PAUSEPLACE%1").arg(n))->SetValeur(int32_t(FPausePlace[n - 1]));
    }
}

// The meta-classes of the classes of ParametresDemiPension.h, made here once.
ORV_META_CLASSE_DEFINIE(TParametresDemiPension, TParametresBaseOV)

} // namespace orv
