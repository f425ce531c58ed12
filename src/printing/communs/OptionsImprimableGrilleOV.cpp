/*
 * Turns the open base's time grid into starting options for a printed grid, then reads the saved
 * settings over them and writes them back. DeLaBase copies the few values needed into a plain
 * structure, so the options keep no link to the base. LireProps and EcrireProps both go through
 * the engine's options, the course rendering, this layer's own keys and the title, all in the same
 * tree.
 */
#include "printing/communs/OptionsImprimableGrilleOV.h"

#include "printing/options/ProprietesOptions.h"

#include "core/proprietes/Proprietes.h"
#include "domain/parametres/ParametresConfiguration.h"
#include "domain/temps/ParametresTemps.h"
#include "platform/rtl/Possede.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/parametres/ParametresDemiPension.h"

namespace orv {

namespace {

// An absent key leaves AValeur as the caller set it, which is how defaults survive an older tree.
// The set is stored low byte first: bytes 0x04 and 0x01 give 0x0104.
void LireFiltre(const TProprietes& AProps, const QString& ACle, TypeOptionsFiltreCours& AValeur)
{
    if (!AProps.ProprieteExiste(ACle))
        return;
    const TypeByteSet lu = AProps.GetAvecException(ACle).EnSet();
    AValeur = TypeOptionsFiltreCours(lu.Octets[0] | (uint32_t(lu.Octets[1]) << 8));
}

// Must keep the byte order LireFiltre expects: 0x0104 is written as 0x04 then 0x01.
void EcrireFiltre(TProprietes& AProps, const QString& ACle, TypeOptionsFiltreCours AValeur)
{
    const uint8_t octets[2] = {uint8_t(AValeur & 0xFF), uint8_t(AValeur >> 8)};
    AProps.AffecterSet(ACle, octets, 2);
}

} // namespace

// Each block of parameters may be null. Its fields then stay at zero or false, which the
// constructor accepts.
TParametresBaseGrilleImp TParametresBaseGrilleImp::DeLaBase(const TBaseXiOV& ABase)
{
    TParametresBaseGrilleImp p;
    if (const TParametresTemps* temps = ABase.ParametresTemps()) {
        p.PlacesParJour = temps->PlacesParJour();
        p.PlacesParHeure = temps->PlacesParHeure();
    }
    if (const TParametresDemiPension* demiPension = ABase.DemiPension()) {
        p.PlaceDemiPensionDebut = demiPension->Debut();
        p.PlaceDemiPensionFin = demiPension->Fin();
    }
    if (const TParametresConfiguration* configuration = ABase.ParametresConfiguration())
        p.ActivationCFA = configuration->FActivationCFA;
    return p;
}

// The rendering given to the engine's options has to be a TRenduCoursOV, because RenduCoursOV()
// casts to that type without a check.
TOptionsImprimableGrilleOV::TOptionsImprimableGrilleOV(const TParametresBaseGrilleImp& ABase)
    : TOptionsImprimableGrille(FairePossede<TRenduCoursOV>()), FActivationCFA(ABase.ActivationCFA)
{
    RenduGrille.HeureDebut = 0;
    // A base without places gives an empty hour range rather than the last place of 2^32.
    RenduGrille.HeureFin = ABase.PlacesParJour > 0 ? ABase.PlacesParJour - 1 : 0;
    RenduGrille.JoursUtiles = {0, 1, 2, 3, 4, 5, 6};
    RenduGrille.PlaceDemiPensionDebut = ABase.PlaceDemiPensionDebut;
    RenduGrille.PlaceDemiPensionFin = ABase.PlaceDemiPensionFin;
    RenduGrille.PlacesParSequence = ABase.PlacesParHeure;
    RenduGrille.Recreation = false;
}

TOptionsImprimableGrilleOV::~TOptionsImprimableGrilleOV() = default;

bool TOptionsImprimableGrilleOV::AvecLesLibellesTranches() const
{
    // The labels go only when dates are written day by day and both other flags are off; without
    // DatesJourParJour the result is true whatever the others hold.
    return !(DatesJourParJour && !AvecLibelleSemaineEnNumero && !AvecDureeCoursPlaces);
}

void TOptionsImprimableGrilleOV::LireProps(const TProprietes& AProps)
{
    TOptionsImprimableGrille::LireProps(AProps);
    RenduCoursOV().LireProps(AProps);
    LireFiltre(AProps, QStringLiteral("FiltreCours"), FiltreCours);
    // The last colour of the enumeration is passed as the limit, so a colour added after it must
    // take its place here.
    LireOrdinalImp(AProps, QStringLiteral("CouleurCours"), CouleurCours, TypeCouleurCoursImp::impCouleurTexteSite);
    LireOptionImp(AProps, QStringLiteral("AvecLibelleSemaineEnNumero"), AvecLibelleSemaineEnNumero);
    LireOptionImp(AProps, QStringLiteral("AvecDureeCoursPlaces"), AvecDureeCoursPlaces);
    // The saved key says "Lignes" where the member says "Tranches". Changing the key on either
    // side would lose the value in existing trees.
    LireOptionImp(AProps, QStringLiteral("NbLignesParGrille"), NbTranchesParGrille);
    LireOptionImp(AProps, QStringLiteral("OptimiserNbLignesParPage"), OptimiserNbTranchesParPage);
    OptionsTitre.LireProps(AProps);
}

void TOptionsImprimableGrilleOV::EcrireProps(TProprietes& AProps) const
{
    TOptionsImprimableGrille::EcrireProps(AProps);
    RenduCoursOV().EcrireProps(AProps);
    EcrireFiltre(AProps, QStringLiteral("FiltreCours"), FiltreCours);
    EcrireOrdinalImp(AProps, QStringLiteral("CouleurCours"), CouleurCours);
    EcrireOptionImp(AProps, QStringLiteral("AvecLibelleSemaineEnNumero"), AvecLibelleSemaineEnNumero);
    EcrireOptionImp(AProps, QStringLiteral("AvecDureeCoursPlaces"), AvecDureeCoursPlaces);
    EcrireOptionImp(AProps, QStringLiteral("NbLignesParGrille"), NbTranchesParGrille);
    EcrireOptionImp(AProps, QStringLiteral("OptimiserNbLignesParPage"), OptimiserNbTranchesParPage);
    OptionsTitre.EcrireProps(AProps);
}

} // namespace orv
