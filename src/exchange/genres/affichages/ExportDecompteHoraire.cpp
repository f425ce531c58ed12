/*
 * Exports the hours table of the services display, one line per extracted service, for the genre
 * given to the constructor: subject, teacher, class or room. SetAffichage keeps the display when
 * its genre matches; otherwise FServices stays null and the run writes no line. The fixed fields
 * come from DeclarerChamps and the result columns from DeclarerChampsSelonAffichage;
 * InitialiserExport then lists the row numbers and ProchainTupleExport hands them one at a time to
 * Remplir. The static methods need no instance: they map display columns to field names and list
 * the rows on offer. Both sides take result column names from NomsRubriques, which keeps them
 * identical.
 */
#include "exchange/genres/affichages/ExportDecompteHoraire.h"

#include "domain/matieres/Famille.h"
#include "exchange/genres/affichages/ChampNomColonneVariable.h"
#include "exchange/genres/affichages/AffichagesExportes.h"
#include "exchange/genres/affichages/Messages.h"
#include "exchange/moteur/CibleExport.h"
#include "exchange/moteur/OptionsFormatImportExport.h"
#include "exchange/ov/champs/ChampExportDureeOV.h"
#include "presentation/ponderations/Ponderations.h"
#include "runtime/application/Progression.h"
#include "screens/services/calcul/ColonnesRubriquesServices.h"
#include "screens/services/calcul/ModeleServices.h"
#include "screens/services/calcul/OrdreColonnesServices.h"
#include "screens/services/calcul/Service.h"
#include "screens/services/calcul/TextesServices.h"
#include "timetable/base/BaseXiOV.h"
#include "users/parametres/ParametresUtilisateur.h"

#include <algorithm>
#include <cmath>

namespace orv {

ORV_META_CLASSE_DEFINIE(TExportDecompteHoraire, TExportOV)
ORV_META_CLASSE_DEFINIE(TExportDecompteHoraireMatiere, TExportDecompteHoraire)
ORV_META_CLASSE_DEFINIE(TExportDecompteHoraireEnseignant, TExportDecompteHoraire)
ORV_META_CLASSE_DEFINIE(TExportDecompteHorairePromotion, TExportDecompteHoraire)
ORV_META_CLASSE_DEFINIE(TExportDecompteHoraireSalle, TExportDecompteHoraire)

namespace {

using G = TypeGenreService;
using C = TypeColonneCleService;

// The ending the display's column names carry for a genre: the teacher column is ColProfesseurSP
// among teachers and ColProfesseurSM among subjects. Remplir builds names with it and
// GetNomRefChampsParColonne strips it.
QString Suffixe(G AGenre)
{
    switch (AGenre) {
    case G::ServiceMatiere: return QStringLiteral("SM");
    case G::ServiceProf: return QStringLiteral("SP");
    case G::ServiceClasse: return QStringLiteral("SC");
    case G::ServiceSalle: return QStringLiteral("SS");
    }
    return {};
}

uint32_t NombreColonnesCles(G AGenre)
{
    return AGenre == G::ServiceSalle ? 5 : 4;
}

// The display rank of the key column of that kind (0 when the genre has none).
uint32_t RangCle(const TOrdreColonnesServices& AOrdre, G AGenre, C ACle)
{
    // Ranks count from 1, up to 5 for rooms and 4 for the other genres, which frees 0 to mean that
    // the column is absent. Callers test for 0 before comparing or subtracting.
    for (uint32_t r = 1; r <= NombreColonnesCles(AGenre); ++r)
        if (AOrdre.A(AGenre, r) == ACle)
            return r;
    return 0;
}

// Tells whether worked-day and holiday hours are shown apart. Rooms have no such split, and
// without a display the answer is no, which leads to the single Places field.
bool HeuresFeriesAPart(G AGenre, const TAffichageServicesExporte* AServices)
{
    return AGenre != G::ServiceSalle && AServices != nullptr && AServices->Parametres.ComptabiliserJoursFeries();
}

// Takes a count of seconds, so 5400 gives an hour and a half. Differences may be passed as well,
// hence the signed type.
void SetSecondes(TChampExportDureeOV& AChamp, int64_t ASecondes)
{
    TypeDuree d;
    d.DefinirEnUnites(TypeDuree::SecondesParJour, ASecondes);
    AChamp.SetVal(d);
}

struct TypeChampOffert
{
    const char* NomRef;
    const TResourceString* Titre;
    int32_t Taille;
};

// Title and width of each fixed field, found by NomRef. The order here has no effect, since
// TableFixe sets it; a name listed there but absent here would silently give no row.
const TypeChampOffert KChampsOfferts[] = {
    {"Numero", &GenresAffichages_RS_AffDHNumero, 10},
    {"Famille", &GenresAffichages_RS_AffDHFamille, 62},
    {"Matiere", &GenresAffichages_RS_AffMatiere, 30},
    {"Prof", &GenresAffichages_RS_AffDHProf, 255},
    {"Diplome", &GenresAffichages_RS_AffDHDiplome, 255},
    {"Salle", &GenresAffichages_RS_AffDHSalle, 255},
    {"Type", &GenresAffichages_RS_AffDHType, 255},
    {"Places", &GenresAffichages_RS_AffDHPlaces, 8},
    {"Ouvres", &GenresAffichages_RS_AffDHOuvres, 8},
    {"SurFerie", &GenresAffichages_RS_AffDHSurFerie, 8},
    {"NonPlaces", &GenresAffichages_RS_AffDHNonPlaces, 8},
    {"Pond", &GenresAffichages_RS_AffDHPond, 8},
    {"EcartPond", &GenresAffichages_RS_AffDHEcartPond, 8},
    {"Total", &GenresAffichages_RS_AffDHTotal, 8},
    {"Apport", &GenresAffichages_RS_AffDHApport, 8},
    {"Ecart", &GenresAffichages_RS_AffDHEcart, 8},
    {"EcartPeriode", &GenresAffichages_RS_AffDHEcartPeriode, 8},
};

// The fixed fields of a genre in their default order. AjouterChampsFamilleSelonConfig swaps
// entries by position, counted from 0, so inserting or moving a name near the front means
// adjusting those positions too.
QStringList TableFixe(G AGenre)
{
    switch (AGenre) {
    case G::ServiceMatiere:
        return {"Numero", "Famille", "Matiere", "Prof", "Diplome", "Type", "Places", "Ouvres", "SurFerie", "NonPlaces", "Total"};
    case G::ServiceProf:
        return {"Numero", "Famille", "Prof",  "Matiere",   "Diplome", "Type",   "Places", "Ouvres",
                "SurFerie", "NonPlaces", "Pond", "EcartPond", "Total", "Apport", "Ecart", "EcartPeriode"};
    case G::ServiceClasse:
        return {"Numero", "Famille", "Diplome", "Matiere", "Prof", "Type", "Places", "Ouvres", "SurFerie", "NonPlaces", "Total"};
    case G::ServiceSalle:
        return {"Numero", "Famille", "Salle", "Matiere", "Prof", "Diplome", "Type", "Places", "NonPlaces", "Total"};
    }
    return {};
}

// The result columns of the display of that genre, "family/sub-family", families in rank order
// and each one's sub-families in theirs; none without a display.
QStringList NomsRubriques(G AGenre, const TAffichageServicesExporte* AServices)
{
    QStringList r;
    if (AServices != nullptr)
        for (const TColonneRubriqueService& c : ColonnesRubriquesServices(AServices->Base, AServices->Parametres, AGenre).Colonnes)
            r << c.Nom;
    return r;
}

// The part before the first slash: "Fam/Sub" gives "Fam". A name without a slash has no family and
// gives an empty string, so such names are grouped together when families are compared.
QString FamilleDeRubrique(const QString& ANom)
{
    const qsizetype barre = ANom.indexOf(QLatin1Char('/'));
    return barre < 0 ? QString() : ANom.left(barre).trimmed();
}

// The part after the first slash. Without one, indexOf gives -1 and the cut starts at 0, so the
// whole name comes back.
QString SousFamilleDeRubrique(const QString& ANom)
{
    return ANom.mid(ANom.indexOf(QLatin1Char('/')) + 1);
}

} // namespace

TExportDecompteHoraire::TExportDecompteHoraire(TypeGenreService AGenre) : FTypeResourceService(AGenre) {}

TExportDecompteHoraire::~TExportDecompteHoraire() = default;

void TExportDecompteHoraire::SetAffichage(const TAffichageServicesExporte* AServices)
{
    // A display of another genre is dropped here, which spares the later methods from checking the
    // genre again: a non-null FServices has the right one.
    FServices = AServices != nullptr && AServices->Modele.GenreServiceCourant == FTypeResourceService ? AServices : nullptr;
    // The family column bears the name of the family the user has chosen. FFamille is used without
    // a test, so the fields have to be declared before this call. An empty name is passed when no
    // family is found.
    FFamille->SetNomColonne(ChercherNomFamille(FTypeResourceService, FServices, QString()));
}

// Creates the fields that depend on the genre alone, read from FTypeResourceService, which
// therefore has to be set beforehand. Result columns need a display and are added by
// DeclarerChampsSelonAffichage.
void TExportDecompteHoraire::DeclarerChamps()
{
    TExportOV::DeclarerChamps();
    const G g = FTypeResourceService;
    const auto texte = [this](const char* ANom, const TResourceString& AColonne) {
        return AjouterChampType(Creer<TChampExportString>(QString::fromLatin1(ANom), LoadResString(AColonne), false));
    };
    // AZeroVide selects whether a zero duration is left blank or written out.
    const auto duree = [this](const char* ANom, const TResourceString& AColonne, bool AZeroVide) {
        return AjouterChampType(Creer<TChampExportDureeOV>(QString::fromLatin1(ANom), LoadResString(AColonne), AZeroVide));
    };
    FNumero = texte("Numero", GenresAffichages_RS_ColNUMERO);
    FFamille = AjouterChampType(
        Creer<TChampNomColonneVariable>(QStringLiteral("Famille"), LoadResString(GenresAffichages_RS_ColFAMILLE), false));
    FMatiere = texte("Matiere", GenresAffichages_RS_ColMATIERE);
    FDiplome = texte("Diplome", GenresAffichages_RS_ColPROMOTION);
    FProf = texte("Prof", GenresAffichages_RS_ColENSEIGNANT);
    FType = texte("Type", GenresAffichages_RS_ColTYPE);
    FNonPlaces = duree("NonPlaces", GenresAffichages_RS_ColNONPLACES, true);
    FTotal = duree("Total", GenresAffichages_RS_ColTOTAL, true);
    // Rooms stop here, without the split of taught hours or the teacher's fields. Remplir relies
    // on this: it tests FSalle and FOuvres before writing them, and returns early for genres other
    // than teachers.
    if (g == G::ServiceSalle) {
        FSalle = texte("Salle", GenresAffichages_RS_ColSALLE);
        FPlaces = duree("Places", GenresAffichages_RS_ColPLACES, true);
        return;
    }
    // A teacher's taught hours are written even when none.
    const bool zeroVide = g != G::ServiceProf;
    FOuvres = duree("Ouvres", GenresAffichages_RS_ColPLOUVRES, zeroVide);
    FSurFerie = duree("SurFerie", GenresAffichages_RS_ColPLFERIES, zeroVide);
    FPlaces = duree("Places", GenresAffichages_RS_ColPLACES, zeroVide);
    if (g == G::ServiceProf) {
        FPond = texte("Pond", GenresAffichages_RS_ColPOND);
        FEcartPond = duree("EcartPond", GenresAffichages_RS_ColECARTPOND, true);
        FApport = duree("Apport", GenresAffichages_RS_ColAPPORT, true);
        FEcart = duree("Ecart", GenresAffichages_RS_ColECART, true);
        FEcartPeriode = duree("EcartPeriode", GenresAffichages_RS_ColECARTPER, true);
    }
}

// Adds one duration field per result column of the display and tells whether any was added. A null
// or unrelated AAffichage makes the cast give null and ends in false, as does another genre. A
// second call also returns false, because a non-empty FRubriques shows that the fields exist
// already and must not be declared twice.
bool TExportDecompteHoraire::DeclarerChampsSelonAffichage(const IAffichageCourantOV* AAffichage)
{
    const auto* affichages = dynamic_cast<const IAffichagesExportes*>(AAffichage);
    const TAffichageServicesExporte* services = affichages != nullptr ? affichages->Services() : nullptr;
    if (services == nullptr || services->Modele.GenreServiceCourant != FTypeResourceService || !FRubriques.empty())
        return false;
    // The full "family/sub-family" name is the key, used again in Remplir to find the result,
    // while the title keeps the sub-family alone.
    for (const QString& nom : NomsRubriques(FTypeResourceService, services))
        FRubriques.emplace_back(nom, AjouterChampType(Creer<TChampExportDureeOV>(nom, SousFamilleDeRubrique(nom), false)));
    return !FRubriques.empty();
}

// Takes down the row numbers once, in display order, so that the total is known before the first
// line. Counter and list are reset first, which lets the same object run again.
void TExportDecompteHoraire::InitialiserExport(TCibleExport& ACible)
{
    FCptData = 0;
    FLignes.clear();
    // FSeparateur joins several resources in one cell. It keeps its present value when the target
    // has no format options or its separator is a null string.
    if (const TOptionsFormatImportExport* options = ACible.GetOptionsFormat(); options && !options->SeparateurListe().isNull())
        FSeparateur = options->SeparateurListe();
    if (FServices != nullptr)
        if (TXiAffService* table = FServices->Modele.TableServices())
            for (const uint32_t n : table->OrdreAffichage())
                if (table->Get(n).EstExtrait)
                    FLignes.push_back(n);
    FNbServices = uint32_t(FLignes.size());
    if (FProgression) {
        FProgression->SetValeurMax(FNbServices);
        FProgression->SetValeur(0);
    }
}

// Writes one row and returns true, or returns false once FNbServices rows are done or when there
// is no display. The counter goes up before Remplir because it is also the number written: the
// first line takes FLignes[0] and shows 1.
bool TExportDecompteHoraire::ProchainTupleExport(TCibleExport&, TCorrespondanceExport&)
{
    if (FServices == nullptr || uint32_t(FCptData) >= FNbServices)
        return false;
    ++FCptData;
    // Clears the way for the new row: Remplir leaves some fields untouched, such as the weighting
    // label or the gaps, and they would otherwise keep the previous row's values.
    InitialiserChamps();
    Remplir(FLignes[size_t(FCptData - 1)]);
    if (FProgression)
        FProgression->SetValeur(uint32_t(FCptData));
    return true;
}

// Fills the fields from one service, texts first, then durations, then what teachers alone have.
// It needs FServices and its table, which hold for a number that InitialiserExport took from that
// table.
void TExportDecompteHoraire::Remplir(uint32_t ANumero)
{
    const TAffichageServicesExporte& s = *FServices;
    TXiAffService& table = *s.Modele.TableServices();
    // Must come before the texts: the calls on textes take no row number and answer for the
    // current service.
    table.Acceder(ANumero);
    const TypeService& l = table.Get(ANumero);
    const TTextesServices& textes = s.Textes;
    const G g = FTypeResourceService;

    FNumero->SetVal(QString::number(FCptData));
    FFamille->SetVal(textes.NomRubriqueServiceCourant());
    FMatiere->SetVal(textes.NomMatiereServiceCourant());
    FType->SetVal(textes.NomTypologieServiceCourant());
    // The resources as the display's key columns show them; none for a column it does not show.
    const auto ressources = [&](C ACle) {
        // The rank serves twice: 0 means that the key column does not exist in this order, and
        // rank minus 1 is the column index asked of textes, so a teacher column at rank 2 is read
        // at index 1.
        const uint32_t rang = RangCle(s.Ordre, g, ACle);
        QString nom;
        switch (ACle) {
        case C::Professeur: nom = QStringLiteral("ColProfesseur"); break;
        case C::Diplome: nom = QStringLiteral("ColDiplome"); break;
        default: nom = QStringLiteral("ColSalle"); break;
        }
        // An empty Colonnes does not filter anything; otherwise the suffixed name, such as
        // ColDiplomeSC, has to be in it for the text to be written.
        if (rang == 0 || (!s.Colonnes.isEmpty() && !s.Colonnes.contains(nom + Suffixe(g))))
            return QString();
        return textes.TexteColonneRessource(int32_t(rang) - 1, FSeparateur, false);
    };
    FProf->SetVal(ressources(C::Professeur));
    FDiplome->SetVal(ressources(C::Diplome));
    if (FSalle)
        FSalle->SetVal(ressources(C::Salle));

    // Four separate amounts, in seconds: e taught on worked days, h on holidays, n not placed, p
    // the weighting gap.
    const int64_t e = l.DureeEnseignee.Cumuler(DomainePlein);
    const int64_t h = l.DureeSurFerie.Cumuler(DomainePlein);
    const int64_t n = l.DureeNonPlaces.Cumuler(DomainePlein);
    const int64_t p = l.DureePonderee.Cumuler(DomainePlein);
    // The total takes in the weighting gap, while Places does not. With n = 2 h, p = 1 h, e = 10 h
    // and h = 3 h, the total is 16 h and Places 13 h.
    const int64_t total = n + p + e + h;
    SetSecondes(*FNonPlaces, n);
    SetSecondes(*FTotal, total);
    SetSecondes(*FPlaces, e + h);
    if (FOuvres) {
        SetSecondes(*FOuvres, e);
        SetSecondes(*FSurFerie, h);
    }
    // Results are matched by full column name. A service without a result for a column gets a
    // written zero, as these fields are declared with AZeroVide false; if a name came twice, the
    // last value would win, not the sum.
    for (const auto& [colonne, champ] : FRubriques) {
        int64_t resultat = 0;
        for (const TypeResultatRubrique& r : l.TabResultatRubrique)
            if (r.NomColonne == colonne)
                resultat = r.Resultat;
        SetSecondes(*champ, resultat);
    }
    // The weighting, contribution and gap fields are created for teachers alone, so going on for
    // another genre would write through fields that were not declared.
    if (g != G::ServiceProf)
        return;
    if (l.NoPonderation != 0)
        FPond->SetVal(LibellePonderation(Base(), l.NoPonderation, TypeFormatPonderationStr::FPDefaut, false));
    SetSecondes(*FEcartPond, p);
    // The contribution goes on rows where one of the two ranks is 0; elsewhere a zero is set,
    // which this field leaves blank.
    SetSecondes(*FApport, l.RangRelRessPrincipal == 0 || l.RangMatiere == 0 ? l.ApportDuService : 0);
    // The gaps are worked out on rows that stand neither for a single lesson nor for a subject
    // rank. On the others the two fields stay as InitialiserChamps left them.
    if (l.NoCours == 0 && l.RangMatiere == 0) {
        SetSecondes(*FEcart, total - l.ApportDuService);
        // The contribution is yearly: over the display period it counts its share of 52 weeks.
        const double semaines = double(s.Parametres.DomaineAffichage().NombreSemaines());
        // For a contribution of 520 h and a period of 26 weeks, the share is 520 × 26 / 52 = 260
        // h; a total of 250 h then gives a gap of -10 h. The share is computed in floating point
        // and rounded to the nearest second.
        SetSecondes(*FEcartPeriode,
                    total - int64_t(std::llround(double(l.ApportDuService) * semaines / double(TypeDomaine::NombreSemainesAnnee))));
    }
}

// Maps one display column to the fields that export it. Result columns are tried first since their
// names bear no genre suffix; the others lose their suffix and are compared one by one. A name
// with another genre's suffix gives an empty list: ColMatiereSM is unknown among teachers.
QStringList TExportDecompteHoraire::GetNomRefChampsParColonne(TypeGenreService AGenre, const QString& ANomColonne,
                                                              const TAffichageServicesExporte* AServices)
{
    // A result column: the fields of every sub-family of its family.
    if (const QStringList rubriques = NomsRubriques(AGenre, AServices); rubriques.contains(ANomColonne)) {
        // With "Fam/A", "Fam/B" and "Autre/C" on display, asking for "Fam/A" returns both "Fam/A"
        // and "Fam/B", in display order.
        const QString famille = FamilleDeRubrique(ANomColonne);
        QStringList r;
        for (const QString& nom : rubriques)
            if (FamilleDeRubrique(nom) == famille)
                r << nom;
        return r;
    }
    const QString suffixe = Suffixe(AGenre);
    if (!ANomColonne.endsWith(suffixe))
        return {};
    const QString base = ANomColonne.left(ANomColonne.size() - suffixe.size());
    const bool feries = HeuresFeriesAPart(AGenre, AServices);
    if (base == u"ColFamille")
        return {QStringLiteral("Famille")};
    if (base == u"ColMatiere")
        return {QStringLiteral("Matiere")};
    if (base == u"ColProfesseur")
        return {QStringLiteral("Prof")};
    if (base == u"ColDiplome")
        return {QStringLiteral("Diplome")};
    if (base == u"ColSalle" && AGenre == G::ServiceSalle)
        return {QStringLiteral("Salle")};
    if (base == u"ColType")
        return {QStringLiteral("Type")};
    // One display column, two possible fields: it holds the worked-day hours when holidays are
    // counted apart, and the full taught hours otherwise.
    if (base == u"ColDureeEnseignee")
        return {feries ? QStringLiteral("Ouvres") : QStringLiteral("Places")};
    if (base == u"ColDureeSurFeries" && AGenre != G::ServiceSalle)
        return {QStringLiteral("SurFerie")};
    // Two column names lead to the same field, the shorter being accepted for rooms alone.
    if (base == u"ColDureeNonPlaces" || (base == u"ColNonPlaces" && AGenre == G::ServiceSalle))
        return {QStringLiteral("NonPlaces")};
    if (base == u"ColDureeTotale")
        return {QStringLiteral("Total")};
    if (AGenre == G::ServiceProf) {
        // The weighting column shows either a label or a duration, and the field follows the
        // display's present choice; without a display it is the duration.
        if (base == u"ColDureePonderee")
            return {AServices != nullptr && AServices->Modele.AfficherLibellesPonderation ? QStringLiteral("Pond")
                                                                                            : QStringLiteral("EcartPond")};
        if (base == u"ColApport")
            return {QStringLiteral("Apport")};
        if (base == u"ColEcartApport")
            return {QStringLiteral("Ecart")};
    }
    return {};
}

QStringList TExportDecompteHoraire::GetNomRefChampsParService(TypeGenreService AGenre, const TAffichageServicesExporte* AServices)
{
    QStringList r;
    if (AServices == nullptr)
        return r;
    // The membership test is needed because columns of one family each return the whole family:
    // "Fam/A" and "Fam/B" would otherwise list both fields twice. A field keeps the place of its
    // first appearance.
    for (const QString& colonne : AServices->Colonnes)
        for (const QString& champ : GetNomRefChampsParColonne(AGenre, colonne, AServices))
            if (!r.contains(champ))
                r << champ;
    return r;
}

// The column asked for is ignored: the answer is the set of fields for the whole display, empty
// when SetAffichage kept none.
QStringList TExportDecompteHoraire::GetNomRefChampsParNomColonneAffichage(const QString&) const
{
    return GetNomRefChampsParService(FTypeResourceService, FServices);
}

// Goes from the rank chosen by the user for this genre to a family number, then to its name.
// ADefaut is returned at each point where the chain breaks: no display, no family table, number 0,
// a family that no longer exists, or an empty name.
QString TExportDecompteHoraire::ChercherNomFamille(TypeGenreService AGenre, const TAffichageServicesExporte* AServices,
                                                   const QString& ADefaut)
{
    if (AServices == nullptr || AServices->Base.XiFamille() == nullptr)
        return ADefaut;
    TXiFamille& familles = *AServices->Base.XiFamille();
    const TypeGenreFamilles genre = GenreFamillesDuService(AGenre);
    const uint32_t famille = familles.NumeroFamilleDuRangDansLeGenre(AServices->Parametres.GetRangFamilleCourante(genre), genre);
    if (famille == 0 || !familles.Existe(famille))
        return ADefaut;
    const QString nom = familles.GetArticleEx(famille)->Contenu.Nom;
    return nom.isEmpty() ? ADefaut : nom;
}

// Builds the rows on offer in three steps: the fixed names of the genre, adjusted to the display
// and the holiday setting, then their titles and widths, then one row per result column. Without a
// display the fixed part remains, with taught hours as Places and no result rows.
TListeViewImportExportChamps TExportDecompteHoraire::AjouterChampsFamilleSelonConfig(TypeGenreService AGenre,
                                                                                     const TAffichageServicesExporte* AServices)
{
    QStringList noms = TableFixe(AGenre);
    // The two resource rows follow the display's column order.
    if (AServices != nullptr) {
        const TOrdreColonnesServices& o = AServices->Ordre;
        // Both columns must have a rank. Without the tests for 0, an absent column would compare
        // as lower than a shown one and cause a swap.
        const auto avant = [&](C A, C B) {
            const uint32_t ra = RangCle(o, AGenre, A), rb = RangCle(o, AGenre, B);
            return ra != 0 && rb != 0 && ra < rb;
        };
        switch (AGenre) {
        // Prof is at position 3 and Diplome at 4. Ranks of 1 for Diplome and 2 for Professeur swap
        // them; equal footing or a missing column keeps the default order.
        case G::ServiceMatiere:
            if (avant(C::Diplome, C::Professeur))
                noms.swapItemsAt(3, 4);
            break;
        case G::ServiceProf:
            if (avant(C::Diplome, C::Matiere))
                noms.swapItemsAt(3, 4);
            break;
        case G::ServiceClasse:
            if (avant(C::Matiere, C::Professeur))
                noms.swapItemsAt(3, 4);
            break;
        // The pair sits one place further on here, at 4 and 5, because both Salle and Matiere come
        // before it.
        case G::ServiceSalle:
            if (avant(C::Diplome, C::Professeur))
                noms.swapItemsAt(4, 5);
            break;
        }
    }
    // The taught hours as the user's holiday setting asks: the kind offers no other.
    if (AGenre != G::ServiceSalle) {
        // Either the two parts or their sum is offered, not both, so that the same hours don't
        // appear twice. Names are removed after the swaps, whose positions count on the full list.
        if (HeuresFeriesAPart(AGenre, AServices)) {
            noms.removeAll(QStringLiteral("Places"));
        } else {
            noms.removeAll(QStringLiteral("Ouvres"));
            noms.removeAll(QStringLiteral("SurFerie"));
        }
    }
    TListeViewImportExportChamps r;
    for (const QString& nom : noms)
        for (const TypeChampOffert& c : KChampsOfferts)
            if (nom == QLatin1String(c.NomRef)) {
                QString titre = LoadResString(*c.Titre);
                // The title from the table serves as the default here, kept when no family name
                // can be found.
                if (nom == u"Famille")
                    titre = ChercherNomFamille(AGenre, AServices, titre);
                r.push_back({nom, titre, c.Taille});
            }
    // A row a sub-family: "sub-family (family)".
    for (const QString& nom : NomsRubriques(AGenre, AServices))
        r.push_back({nom, QStringLiteral("%1 (%2)").arg(SousFamilleDeRubrique(nom), FamilleDeRubrique(nom)), 8});
    return r;
}

} // namespace orv
