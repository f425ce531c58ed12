/*
 * Reads and writes the options of the timetable printed as a list. Tables pair each key with the
 * field it fills, and LireProps and EcrireProps walk the same tables, so the two stay in step.
 * Items with a naming choice have a sub-tree of their own, while the others use a single key. The
 * printed states are kept as a set of bits and are limited to the known ones when read.
 */
#include "screens/impression/coursderessource/OptionsOZM.h"

#include "printing/options/ProprietesOptions.h"

namespace orv {

namespace {

// The pointer to member lets one loop serve all these booleans; Defaut is the value taken when the
// key is absent.
struct TCleBooleenOZM
{
    const char16_t* Cle;
    bool TOptionsOZM::* Champ;
    bool Defaut;
};

// In the order they are written.
constexpr TCleBooleenOZM KClesOZM[] = {
    {u"AvecTitreCode", &TOptionsOZM::BTitreCode, false},
    {u"AvecTitreNom", &TOptionsOZM::BTitreNom, true},
    {u"AvecTitreLibelleLong", &TOptionsOZM::BTitreLibelleLong, false},
    {u"AvecCodeEnseignant", &TOptionsOZM::BCodeEnseignant, false},
    {u"AvecCiviliteEnseignant", &TOptionsOZM::BCiviliteEnseignant, true},
    {u"AvecNomEnseignant", &TOptionsOZM::BNomEnseignant, true},
    {u"AvecParSeanceEnseignement", &TOptionsOZM::BParSeanceEnseignement, false},
    {u"AvecPourDiplomeCoursDiplome", &TOptionsOZM::BPourDiplomeCoursDiplome, true},
    {u"AvecPourDiplomeCoursTD", &TOptionsOZM::BPourDiplomeCoursTD, false},
    {u"AvecPourDiplomeCoursOption", &TOptionsOZM::BPourDiplomeCoursOption, false},
    {u"AvecPourTDCoursDiplome", &TOptionsOZM::BPourTDCoursDiplome, false},
    {u"AvecPourTDCoursPartiesLies", &TOptionsOZM::BPourTDCoursPartiesLies, false},
    {u"AvecPourOptionCoursDiplome", &TOptionsOZM::BPourOptionCoursDiplome, false},
    {u"AvecPourOptionCoursPartiesLies", &TOptionsOZM::BPourOptionCoursPartiesLies, false},
    {u"AvecOZMDetailComposante", &TOptionsOZM::BOZMDetailComposante, false},
};

// The items named by a sub-tree: whether printed and how the resource is named.
struct TItemNommeOZM
{
    const char16_t* Nom;
    TypeRenduInfoCours TRenduCoursOV::* Item;
    uint8_t TRenduCoursOV::* Rendu;
};

// In the order they are written.
constexpr TItemNommeOZM KItemsNommesOZM[] = {
    {u"Matiere", &TRenduCoursOV::Matiere, &TRenduCoursOV::RenduMatiere},
    {u"Enseignant", &TRenduCoursOV::Enseignant, &TRenduCoursOV::RenduProf},
    {u"Salle", &TRenduCoursOV::Salle, &TRenduCoursOV::RenduSalle},
    {u"Diplome", &TRenduCoursOV::Diplome, &TRenduCoursOV::RenduDiplome},
    {u"ReGroupement", &TRenduCoursOV::Regroupement, &TRenduCoursOV::RenduGroupe},
};

struct TItemOZM
{
    const char16_t* Cle;
    TypeRenduInfoCours TRenduCoursOV::* Item;
};

constexpr TItemOZM KItemsOZM[] = {
    {u"NumeroSeance", &TRenduCoursOV::NumeroSeance}, {u"Site", &TRenduCoursOV::Site},
    {u"Typologie", &TRenduCoursOV::Typologie},       {u"Ponderation", &TRenduCoursOV::Ponderation},
    {u"Memo", &TRenduCoursOV::Memo},                 {u"Effectif", &TRenduCoursOV::Effectif},
    {u"Duree", &TRenduCoursOV::Duree},               {u"DureePonderee", &TRenduCoursOV::DureePonderee},
};

const QString CleTriOZM = QStringLiteral("TriCours");
const QString CleEtatsOZM = QStringLiteral("EtatsCoursImprimes");

// Joins a sub-tree's name and a key within it: "Salle" and "Actif" give "Salle.Actif".
QString SousArbreOZM(const char16_t* ANom, const char* ACle)
{
    return CleOptionImp(QString::fromUtf16(ANom), ACle);
}

} // namespace

TOptionsOZM::TOptionsOZM(const TypeDomaine& ADomaineAffichage) : TOptionsImpCoursDeRessource(ADomaineAffichage) {}

// Serves as the mask for states read from settings; a state missing here would be dropped at every
// reading.
TypeEnsembleEtatCours TOptionsOZM::EtatsConnus()
{
    return TypeEnsembleEtatCours{TypeEtatCours::EnEchec, TypeEtatCours::Impose, TypeEtatCours::Pose,
                                 TypeEtatCours::APoser, TypeEtatCours::NonPlacable};
}

// Two rules live side by side: the items of FRendu keep their current value when their key is
// absent, while the sort, the booleans and the states go back to their defaults.
void TOptionsOZM::LireProps(const TProprietes& AProprietes)
{
    TOptionsImpCoursDeRessource::LireProps(AProprietes);
    for (const TItemNommeOZM& i : KItemsNommesOZM) {
        LireOptionImp(AProprietes, SousArbreOZM(i.Nom, "Actif"), (FRendu.*i.Item).Actif);
        const QString cleRendu = SousArbreOZM(i.Nom, "Rendu");
        // The key is tested first because the value is then fetched without a fallback; an absent
        // key leaves the naming bits as they were.
        if (AProprietes.ProprieteExiste(cleRendu))
            FRendu.*i.Rendu = AProprietes.GetAvecException(cleRendu).EnSet().Octets[0];
    }
    for (const TItemOZM& i : KItemsOZM)
        LireOptionImp(AProprietes, QString::fromUtf16(i.Cle), (FRendu.*i.Item).Actif);

    const uint32_t tri = AProprietes.Get(CleTriOZM, uint32_t(TypeTriCours::Tri_Matiere));
    // Any saved number other than that of Tri_Place gives Tri_Matiere, so an unknown value such as
    // 9 never reaches the enumeration.
    TriCours = tri == uint32_t(TypeTriCours::Tri_Place) ? TypeTriCours::Tri_Place : TypeTriCours::Tri_Matiere;
    for (const TCleBooleenOZM& c : KClesOZM) {
        this->*c.Champ = c.Defaut;
        LireOptionImp(AProprietes, QString::fromUtf16(c.Cle), this->*c.Champ);
    }
    ChoixEtatsCours = TypeEnsembleEtatCours{TypeEtatCours::Impose, TypeEtatCours::Pose};
    // A saved set replaces the default as a whole, so an empty saved set means that no state is
    // printed.
    if (AProprietes.ProprieteExiste(CleEtatsOZM))
        ChoixEtatsCours.Octets[0] = AProprietes.GetAvecException(CleEtatsOZM).EnSet().Octets[0];
    // Clears the bits that match no known state: a saved 0xFF becomes 0x1F.
    ChoixEtatsCours = ChoixEtatsCours & EtatsConnus();
}

void TOptionsOZM::EcrireProps(TProprietes& AProprietes) const
{
    TOptionsImpCoursDeRessource::EcrireProps(AProprietes);
    for (const TItemNommeOZM& i : KItemsNommesOZM) {
        const QString nom = QString::fromUtf16(i.Nom);
        // The sub-tree is removed and created again before its two keys are written, so nothing
        // from an earlier save stays beside them.
        AProprietes.Supprimer(nom, false);
        CreerSousArbreImp(AProprietes, nom);
        EcrireOptionImp(AProprietes, SousArbreOZM(i.Nom, "Actif"), (FRendu.*i.Item).Actif);
        const uint8_t rendu = FRendu.*i.Rendu;
        AProprietes.AffecterSet(SousArbreOZM(i.Nom, "Rendu"), &rendu, 1);
    }
    for (const TItemOZM& i : KItemsOZM)
        EcrireOptionImp(AProprietes, QString::fromUtf16(i.Cle), (FRendu.*i.Item).Actif);
    // Saved as an unsigned number, the type LireProps asks for: 0 for Tri_Matiere and 1 for
    // Tri_Place.
    AProprietes.Affecter(CleTriOZM, TypeValeurProp::DepuisCardinal(uint32_t(TriCours)));
    for (const TCleBooleenOZM& c : KClesOZM)
        EcrireOptionImp(AProprietes, QString::fromUtf16(c.Cle), this->*c.Champ);
    // Writes every byte of the set, whereas LireProps takes back the first one only, which holds
    // all five states.
    AProprietes.AffecterSet(CleEtatsOZM, ChoixEtatsCours.Octets.data(), int(ChoixEtatsCours.Octets.size()));
}

} // namespace orv
