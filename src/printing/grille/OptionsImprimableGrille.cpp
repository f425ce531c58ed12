/*
 * Moves the grid options to and from a property tree under fixed keys. LireProps and EcrireProps
 * both start with the base class, then pass each persisted field through a helper chosen by its
 * type. The two methods have to name the same key for a field, or it is lost between writing and
 * reading. A set or cardinal whose key is missing keeps the value it had; the list of days is
 * instead emptied and rebuilt at each reading.
 */
#include "printing/grille/OptionsImprimableGrille.h"

#include "printing/options/ProprietesOptions.h"

#include "core/proprietes/Proprietes.h"
#include "platform/rtl/Possede.h"

namespace orv {

namespace {

// The days are read from these positions only; a longer list is written whole.
constexpr uint32_t NbPositionsJoursLues = 7;

// Reader and writer append the position to this prefix: position 3 gives
// "RenduGrille.JoursUtiles.Jour3".
const QString CleJour = QStringLiteral("RenduGrille.JoursUtiles.Jour");

void LireCardinalGrille(const TProprietes& AProps, const QString& ACle, uint32_t& AValeur)
{
    // The current value is handed over as the fallback, so a missing key changes nothing.
    AValeur = AProps.Get(ACle, AValeur);
}

void EcrireCardinalGrille(TProprietes& AProps, const QString& ACle, uint32_t AValeur)
{
    AProps.Affecter(ACle, TypeValeurProp::DepuisCardinal(AValeur));
}

// A set of ATaille bytes (1 or 2), as stored.
template <class TEnsemble>
void LireEnsembleGrille(const TProprietes& AProps, const QString& ACle, TEnsemble& AValeur)
{
    // A missing key leaves the set as it was, which is how the default of the member initialiser
    // survives.
    if (!AProps.ProprieteExiste(ACle))
        return;
    const TypeByteSet lu = AProps.GetAvecException(ACle).EnSet();
    uint32_t v = lu.Octets[0];
    // Only a two-byte set has a second byte, holding members 8 to 15. Stored bytes 0x00 and 0x05
    // give 0x0500, that is members 8 and 10.
    if constexpr (sizeof(TEnsemble) > 1)
        v |= uint32_t(lu.Octets[1]) << 8;
    AValeur = static_cast<TEnsemble>(v);
}

template <class TEnsemble>
void EcrireEnsembleGrille(TProprietes& AProps, const QString& ACle, TEnsemble AValeur)
{
    // The bytes are taken by shifts, low byte first, so the stored order does not depend on the
    // machine. For a one-byte set the second is zero, and the size passed below leaves it out.
    const uint8_t octets[2] = {uint8_t(AValeur & 0xFF), uint8_t((uint32_t(AValeur) >> 8) & 0xFF)};
    AProps.AffecterSet(ACle, octets, int(sizeof(TEnsemble)));
}

} // namespace

TOptionsImprimableGrille::TOptionsImprimableGrille(Possede<TRenduCours> ARenduCours)
    : FRenduCours(std::move(ARenduCours))
{
    // RenduCours() dereferences the pointer without a test, so a null argument is replaced by a
    // default rendering here.
    if (!FRenduCours)
        FRenduCours = FairePossede<TRenduCours>();
}

TOptionsImprimableGrille::~TOptionsImprimableGrille() = default;

void TOptionsImprimableGrille::SetGrilleInversee(bool AValeur)
{
    FGrilleInversee = AValeur;
    // The new set replaces the old one instead of adding to it: labels on both sides (value 3)
    // become 2 when AValeur is true and 1 when it is false. The positions are persisted but the
    // flag is not, so LireProps can change the positions while GrilleInversee() keeps its answer.
    const auto position = TypePositionsInfoGrilleImp(BitEnsembleImp(AValeur ? impPosInverse : impPosNormal));
    PositionsHoraire = position;
    PositionsTranche = position;
}

// A value of the wrong type throws out of this method. Nothing is restored then: the fields read
// before it keep their new values.
void TOptionsImprimableGrille::LireProps(const TProprietes& AProps)
{
    TOptionsImprimable::LireProps(AProps);
    LireOptionImp(AProps, QStringLiteral("NbGrillesMaxParPage"), NbGrillesMaxParPage);
    LireOptionImp(AProps, QStringLiteral("OptimiserNbGrillesParPage"), OptimiserNbGrillesParPage);
    LireOptionImp(AProps, QStringLiteral("AutoriserSautPageAnticipe"), AutoriserSautPageAnticipe);
    LireOrdinalImp(AProps, QStringLiteral("HorairesAffiches"), HorairesAffiches,
                   TypeAffichageHorairesImp::impHorairesParSequence);
    LireEnsembleGrille(AProps, QStringLiteral("PositionsHoraire"), PositionsHoraire);
    LireEnsembleGrille(AProps, QStringLiteral("PositionsTranche"), PositionsTranche);
    LireOptionImp(AProps, QStringLiteral("IgnorerGrillesVides"), IgnorerGrillesVides);
    LireOptionImp(AProps, QStringLiteral("RenduGrille.SeulementHorairesUtiles"), RenduGrille.SeulementHorairesUtiles);
    LireOptionImp(AProps, QStringLiteral("RenduGrille.SeulementTranchesUtiles"), RenduGrille.SeulementTranchesUtiles);
    LireCardinalGrille(AProps, QStringLiteral("RenduGrille.HeureDebut"), RenduGrille.HeureDebut);
    LireCardinalGrille(AProps, QStringLiteral("RenduGrille.HeureFin"), RenduGrille.HeureFin);
    LireOptionImp(AProps, QStringLiteral("DatesJourParJour"), DatesJourParJour);

    // The loop below appends, so without this the days already in the list would stay in front of
    // those read.
    RenduGrille.JoursUtiles.clear();
    for (uint32_t position = 0; position < NbPositionsJoursLues; ++position) {
        // A missing position is skipped and does not end the list: Jour0 = 2 and Jour2 = 4 give
        // {2, 4}. Values are taken as stored, with no check of range or duplicates.
        const QString cle = CleJour + QString::number(position);
        if (AProps.ProprieteExiste(cle))
            RenduGrille.JoursUtiles.push_back(AProps.GetAvecException(cle).EnCardinal());
    }
    // No day found means the whole week, so a list written empty comes back as seven days.
    if (RenduGrille.JoursUtiles.empty())
        RenduGrille.JoursUtiles = {0, 1, 2, 3, 4, 5, 6};

    LireOptionImp(AProps, QStringLiteral("RenduGrille.HorairesEnLignes"), RenduGrille.HorairesEnLignes);
    LireOptionImp(AProps, QStringLiteral("RenduGrille.QuadrillerFond"), RenduGrille.QuadrillerFond);
    LireOptionImp(AProps, QStringLiteral("RenduGrille.EncadrerTranches"), RenduGrille.EncadrerTranches);
    LireOptionImp(AProps, QStringLiteral("RenduGrille.EncadrerHoraires"), RenduGrille.EncadrerHoraires);
    LireOptionImp(AProps, QStringLiteral("RenduGrille.DemiPension"), RenduGrille.DemiPension);
    LireOptionImp(AProps, QStringLiteral("RenduGrille.CouleurCoursUni"), RenduGrille.CouleurCoursUni);
    LireEnsembleGrille(AProps, QStringLiteral("RenduGrille.Disponibilites"), RenduGrille.Disponibilites);
    LireOptionImp(AProps, QStringLiteral("PiedGrilles"), PiedGrilles);
    LireOptionImp(AProps, QStringLiteral("AutoriserRepetitionGrilles"), AutoriserRepetitionGrilles);
    PoliceTranches.LireProps(AProps, QStringLiteral("PoliceTranches"));
    // The key leaves out the unit that the field name carries; the number is in centimetres both
    // ways.
    LireOptionImp(AProps, QStringLiteral("LargeurMaxTranche"), LargeurMaxTranche_cm);
    LireOptionImp(AProps, QStringLiteral("AucunePrecisionPeriode"), AucunePrecisionPeriode);
    LireEnsembleGrille(AProps, QStringLiteral("FiltresCours"), FiltreCours);
}

void TOptionsImprimableGrille::EcrireProps(TProprietes& AProps) const
{
    TOptionsImprimable::EcrireProps(AProps);
    EcrireOptionImp(AProps, QStringLiteral("NbGrillesMaxParPage"), NbGrillesMaxParPage);
    EcrireOptionImp(AProps, QStringLiteral("OptimiserNbGrillesParPage"), OptimiserNbGrillesParPage);
    EcrireOptionImp(AProps, QStringLiteral("AutoriserSautPageAnticipe"), AutoriserSautPageAnticipe);
    EcrireOptionImp(AProps, QStringLiteral("IgnorerGrillesVides"), IgnorerGrillesVides);
    EcrireOrdinalImp(AProps, QStringLiteral("HorairesAffiches"), HorairesAffiches);
    EcrireEnsembleGrille(AProps, QStringLiteral("PositionsHoraire"), PositionsHoraire);
    EcrireEnsembleGrille(AProps, QStringLiteral("PositionsTranche"), PositionsTranche);
    CreerSousArbreImp(AProps, QStringLiteral("RenduGrille"));
    EcrireOptionImp(AProps, QStringLiteral("RenduGrille.SeulementHorairesUtiles"), RenduGrille.SeulementHorairesUtiles);
    EcrireOptionImp(AProps, QStringLiteral("RenduGrille.SeulementTranchesUtiles"), RenduGrille.SeulementTranchesUtiles);
    EcrireCardinalGrille(AProps, QStringLiteral("RenduGrille.HeureDebut"), RenduGrille.HeureDebut);
    EcrireCardinalGrille(AProps, QStringLiteral("RenduGrille.HeureFin"), RenduGrille.HeureFin);
    EcrireOptionImp(AProps, QStringLiteral("DatesJourParJour"), DatesJourParJour);
    // The days replace the ones the tree held, so that a shorter list is not read back longer.
    AProps.Supprimer(QStringLiteral("RenduGrille.JoursUtiles"), false);
    // With {3} written over a tree that held seven days, only Jour0 remains. Had the old branch
    // stayed, Jour1 to Jour6 would be read back after it.
    CreerSousArbreImp(AProps, QStringLiteral("RenduGrille.JoursUtiles"));
    for (size_t position = 0; position < RenduGrille.JoursUtiles.size(); ++position)
        EcrireCardinalGrille(AProps, CleJour + QString::number(position), RenduGrille.JoursUtiles[position]);
    EcrireOptionImp(AProps, QStringLiteral("RenduGrille.HorairesEnLignes"), RenduGrille.HorairesEnLignes);
    EcrireOptionImp(AProps, QStringLiteral("RenduGrille.EncadrerTranches"), RenduGrille.EncadrerTranches);
    EcrireOptionImp(AProps, QStringLiteral("RenduGrille.EncadrerHoraires"), RenduGrille.EncadrerHoraires);
    EcrireOptionImp(AProps, QStringLiteral("RenduGrille.DemiPension"), RenduGrille.DemiPension);
    EcrireOptionImp(AProps, QStringLiteral("RenduGrille.QuadrillerFond"), RenduGrille.QuadrillerFond);
    EcrireOptionImp(AProps, QStringLiteral("RenduGrille.CouleurCoursUni"), RenduGrille.CouleurCoursUni);
    EcrireEnsembleGrille(AProps, QStringLiteral("RenduGrille.Disponibilites"), RenduGrille.Disponibilites);
    EcrireOptionImp(AProps, QStringLiteral("PiedGrilles"), PiedGrilles);
    EcrireOptionImp(AProps, QStringLiteral("AutoriserRepetitionGrilles"), AutoriserRepetitionGrilles);
    // The slot label font is the only grid font persisted. PoliceHoraires, GonflageLegendeHaut and
    // NbMinTranchesFantomes are absent here as in LireProps, so they have to be set again after a
    // reading.
    PoliceTranches.EcrireProps(AProps, QStringLiteral("PoliceTranches"));
    EcrireOptionImp(AProps, QStringLiteral("LargeurMaxTranche"), LargeurMaxTranche_cm);
    EcrireOptionImp(AProps, QStringLiteral("AucunePrecisionPeriode"), AucunePrecisionPeriode);
    EcrireEnsembleGrille(AProps, QStringLiteral("FiltresCours"), FiltreCours);
}

} // namespace orv
