/*
 * Handles the title of a printed page: it offers tags according to the kind of resource and the
 * display, supplies a default title, and replaces the tags by their values. Stored options are
 * read before Init, which fills the tag list, sets the default title if none was stored and then
 * notes which tags are present. At print time the title is copied, each tag found in the copy is
 * replaced, and the stored title stays as it was. The presence flags are shared state: they decide
 * whether a name must stand in for a missing code or label, and whether the period takes the place
 * of the dates.
 */
#include "printing/aides/OptionsTitre.h"

#include "printing/aides/LibellesLongs.h"
#include "printing/options/ProprietesOptions.h"

#include "business/effectifs/EffectifCalcule.h"
#include "business/parcours/GardeCurseur.h"
#include "business/relations/RelationRessourcesRegles.h"
#include "business/textes/AffichageEleve.h"
#include "business/textes/Civilites.h"
#include "business/textes/TextesRessource.h"
#include "core/proprietes/Proprietes.h"
#include "domain/matieres/Matiere.h"
#include "domain/referentiel/Calendrier.h"
#include "domain/ressources/Ressource.h"
#include "domain/temps/JourOV.h"
#include "domain/temps/JoursOuvres.h"
#include "domain/temps/ParametresTemps.h"
#include "platform/rtl/FormatSettings.h"
#include "runtime/traduction/Dictionnaire.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/requetes/RequetesEleves.h"
#include "timetable/requetes/RequetesProfesseurs.h"
#include "timetable/tables/RelationRessourceEleve.h"
#include "timetable/visu/RequetesVisuEleve.h"
#include "timetable/visu/RequetesVisuRessources.h"
#include "values/temps/MethodesCalendrier.h"
#include "values/temps/MethodesDomaine.h"

#include <QStringList>

#include <algorithm>

namespace orv {

namespace {

using B = TypeImpBalise;
using G = TypeGenreBalise;
using RG = TypeGenreRessourceGrille;

// Init compares the display it is given with these texts exactly, case included; a display that
// matches none of them gets no tags.
const QString AffichagePlanningRessources = QStringLiteral("PLANNINGRESSNG");
const QString AffichagePlanningGeneral = QStringLiteral("PLANNINGGENERALNG");
const QString AffichagePlanningHebdo = QStringLiteral("PLANNINGHEBDONG");
const QString AffichageGrilleEmploiDuTemps = QStringLiteral("GRILLEOZMNG");
const QString AffichageGrilleIndisponibilites = QStringLiteral("GRILLEINDISPONG");

// The default titles are built from this text, so they contain the tags as the tag type writes
// them.
QString T(TypeImpBalise AType)
{
    return TImpBalise::GetTexteBaliseType(AType);
}

// Number 0 means no resource. The record may be used only when the answer is true.
bool LireRessourceTitre(TBaseXiOV& ABase, uint32_t ANumero, TypeRessource& ARessource)
{
    return ANumero != 0 && ABase.XiRessource()->TryGet(ANumero, ARessource);
}

// The elements of a student's class asked for by a kind of tag: code, name, long label.
struct TElementsClasse
{
    bool Code = false;
    bool Nom = false;
    bool LibelleLong = false;
};

// Any other tag asks for no element, which leaves the class text empty.
TElementsClasse ElementsClasseDe(TypeImpBalise AType)
{
    switch (AType) {
    case B::BaliseImpNomDiplome: return {false, true, false};
    case B::BaliseImpCodDiplome: return {true, false, false};
    case B::BaliseImpLlgDiplome: return {false, false, true};
    case B::BaliseImpCodNomDiplome: return {true, true, false};
    case B::BaliseImpCodLlgDiplome: return {true, false, true};
    case B::BaliseImpNomLlgDiplome: return {false, true, true};
    case B::BaliseImpCodNomLlgDiplome: return {true, true, true};
    default: return {};
    }
}

// The classes the student belongs to over the printed weeks and days, as the tag asks.
QString ClassesDeLEleve(TBaseXiOV& ABase, uint32_t AEleve, TypeImpBalise AType, const TypeDomaine& ADomaine,
                        int32_t AJourDeb, int32_t AJourFin)
{
    // The student's relations in ascending record number: the classes keep the order they were given.
    TypeRelationRessourceEleve masque;
    masque.NumeroEleve = AEleve;
    std::vector<uint32_t> relations =
        ABase.XiRelationRessourceEleve()->IndexParEleveEtRessource()->TrouverNumeros(masque, 1);
    std::sort(relations.begin(), relations.end());
    std::vector<uint32_t> ressources;
    for (const uint32_t n : relations) {
        TypeRelationRessourceEleve relation;
        // A relation that can no longer be read is passed over without stopping the others.
        if (ABase.XiRelationRessourceEleve()->TryGet(n, relation))
            ressources.push_back(relation.NumeroRessource);
    }
    const TElementsClasse elements = ElementsClasseDe(AType);
    QString r;
    for (const uint32_t numero : ressources) {
        TypeRessource classe;
        // The student must be present in the class over the printed weeks and days. The days are
        // raised to 0 before the cast, as -1 would become 4294967295 once unsigned.
        if (!LireRessourceTitre(ABase, numero, classe) ||
            !ABase.RequetesEleves()->LEleveEstPresentDansLaPromoDansLeDomaine(AEleve, numero, ADomaine,
                                                                           uint32_t(std::max(0, AJourDeb)),
                                                                           uint32_t(std::max(0, AJourFin))))
            continue;
        const QString nom = classe.Nom.trimmed();
        QStringList morceaux;
        bool nomUtilise = false;
        // The name stands in for a missing code and is then not repeated. With code, name and
        // label asked for and no label stored, a class "6A" named "Sixième A" gives "6A Sixième
        // A"; without its code it gives "Sixième A" once.
        if (elements.Code) {
            const QString code = classe.Code.trimmed();
            morceaux << (code.isEmpty() ? nom : code);
            nomUtilise = code.isEmpty();
        }
        if (elements.Nom && !nomUtilise) {
            morceaux << nom;
            nomUtilise = true;
        }
        // A missing long label also falls back on the name, unless the name is already there: code
        // "6A" and no label give "6A Sixième A" when code and label are asked for.
        if (elements.LibelleLong) {
            const QString libelle = DonnerLibelleLongClasse(ABase, numero).trimmed();
            if (!libelle.isEmpty())
                morceaux << libelle;
            else if (!nomUtilise)
                morceaux << nom;
        }
        const QString morceau = morceaux.join(QLatin1Char(' '));
        // The first text is taken without a comma; later ones are added only if they are not
        // blank, so no comma is left with nothing after it.
        if (r.isEmpty())
            r = morceau;
        else if (!morceau.trimmed().isEmpty())
            r += QStringLiteral(", ") + morceau;
    }
    return r;
}

// The name of the period of the resource's calendar whose weeks are exactly the printed ones.
bool NomPeriodeCalendrierDuDomaine(TBaseXiOV& ABase, const TypeDomaine& ADomaine, uint32_t ANumeroRessource, QString& ANom)
{
    TypeRessource r;
    // Only classes, parts and options with a calendar are considered; other resources have no
    // period name and the caller falls back on dates.
    if (!LireRessourceTitre(ABase, ANumeroRessource, r) || r.NumeroCalendrier == 0 ||
        (r.Genre != TypeGenreRessource::Classe && r.Genre != TypeGenreRessource::TD &&
         r.Genre != TypeGenreRessource::Option))
        return false;
    TypeCalendrier calendrier;
    if (!ABase.XiCalendrier()->TryGet(r.NumeroCalendrier, calendrier))
        return false;
    // The weeks must be equal, not merely overlap: a period of weeks 5 to 10 does not match a
    // print of weeks 5 to 9. The first equal period wins, and its name is read at the same index.
    for (size_t p = 0; p < calendrier.Calendrier.size(); ++p)
        if (calendrier.Calendrier[p] == ADomaine) {
            ANom = calendrier.LibPeriodes[p];
            return true;
        }
    return false;
}

} // namespace

// Must run before Init, which looks at AvecTexteTitreInitialise to decide whether to put the
// default title in place.
void TOptionsTitre::LireProps(const TProprietes& AProps)
{
    const QString cle = QStringLiteral("TexteTitre");
    // The presence of the key counts, not its content: a title stored empty stays empty and is not
    // replaced by the default.
    AvecTexteTitreInitialise = AProps.ProprieteExiste(cle);
    if (AvecTexteTitreInitialise)
        TexteTitre = AProps.GetAvecException(cle).EnChaine();
    LireOptionImp(AProps, QStringLiteral("AvecReglette"), AvecReglette);
    LireOptionImp(AProps, QStringLiteral("AvecDateSurReglette"), AvecDateSurReglette);
    LireOptionImp(AProps, QStringLiteral("AvecSemaineSurReglette"), AvecSemaineSurReglette);
}

// The title is written whether the user typed it or it is the default. Once stored and read back
// it counts as the user's, and Init then leaves it alone.
void TOptionsTitre::EcrireProps(TProprietes& AProps) const
{
    EcrireOptionImp(AProps, QStringLiteral("TexteTitre"), TexteTitre);
    EcrireOptionImp(AProps, QStringLiteral("AvecReglette"), AvecReglette);
    EcrireOptionImp(AProps, QStringLiteral("AvecDateSurReglette"), AvecDateSurReglette);
    EcrireOptionImp(AProps, QStringLiteral("AvecSemaineSurReglette"), AvecSemaineSurReglette);
}

// The order of the additions matters: replacement follows the list, and the code comes before the
// name, so each tag's value is worked out in that sequence.
void TOptionsTitre::AjouterBalisesRessource(TypeGenreBalise AGenre)
{
    GenrePrincipalBalise = AGenre;
    switch (AGenre) {
    case G::GenreProfesseurImp:
        for (const B b : {B::BaliseImpCode, B::BaliseImpCivilite, B::BaliseImpNom, B::BaliseImpPrenom, B::BaliseImpMatiere})
            BalisesTitre.Add(AGenre, b);
        break;
    case G::GenreClasseImp:
        for (const B b : {B::BaliseImpCode, B::BaliseImpNomObjet, B::BaliseImpLibLong, B::BaliseImpEffectif})
            BalisesTitre.Add(AGenre, b);
        break;
    case G::GenreGroupeImp:
        for (const B b : {B::BaliseImpCode, B::BaliseImpNomObjet})
            BalisesTitre.Add(AGenre, b);
        break;
    case G::GenreSalleImp:
        for (const B b : {B::BaliseImpCode, B::BaliseImpNomObjet, B::BaliseImpLibLong, B::BaliseImpCapacite,
                          B::BaliseImpNbSalle, B::BaliseImpGroupeSalle})
            BalisesTitre.Add(AGenre, b);
        break;
    case G::GenreEleveImp:
        for (const B b : {B::BaliseImpCivilite, B::BaliseImpNom, B::BaliseImpPrenom})
            BalisesTitre.Add(AGenre, b);
        // The class tags of a student are filed under the class genre, while the main genre stays
        // the student's. Their value is therefore chosen by the type of tag, and the number passed
        // along is still the student's.
        for (const B b : {B::BaliseImpNomDiplome, B::BaliseImpCodDiplome, B::BaliseImpLlgDiplome,
                          B::BaliseImpCodNomDiplome, B::BaliseImpCodLlgDiplome, B::BaliseImpNomLlgDiplome,
                          B::BaliseImpCodNomLlgDiplome})
            BalisesTitre.Add(G::GenreClasseImp, b, false);
        break;
    default: break;
    }
}

// Reads AffichageCourant and GenreRessource, so Init must set both before calling it.
void TOptionsTitre::AjouterBalisesDomaine()
{
    BalisesTitre.Add(G::GenreDomaineImp, B::BaliseImpDate);
    BalisesTitre.Add(G::GenreDomaineImp, B::BaliseImpSemaine);
    // The day tag is offered only by the resource planning. The period tag is for classes alone;
    // parts do not get it.
    if (AffichageCourant == AffichagePlanningRessources)
        BalisesTitre.Add(G::GenreDomaineImp, B::BaliseImpJour);
    else if (GenreRessource == RG::RG_Classe)
        BalisesTitre.Add(G::GenreDomaineImp, B::BaliseImpPeriode);
}

// Three steps in a fixed order: fill the tag list, settle the title, then analyse it. Analysing
// earlier would look for tags not yet listed, or in a title about to be replaced.
void TOptionsTitre::Init(TypeGenreRessourceGrille AGenre, const QString& AIDAffichageCourant)
{
    GenreRessource = AGenre;
    AffichageCourant = AIDAffichageCourant;
    const bool grille = AIDAffichageCourant == AffichageGrilleEmploiDuTemps;
    const bool indispo = AIDAffichageCourant == AffichageGrilleIndisponibilites;
    const bool hebdo = AIDAffichageCourant == AffichagePlanningHebdo;
    // These plannings are not about one resource, so only the domain tags are offered.
    if (AIDAffichageCourant == AffichagePlanningRessources || AIDAffichageCourant == AffichagePlanningGeneral) {
        AjouterBalisesDomaine();
    } else if (hebdo || grille || indispo) {
        switch (AGenre) {
        case RG::RG_Professeur: AjouterBalisesRessource(G::GenreProfesseurImp); break;
        case RG::RG_Groupe:
            // A group gets its own tags in the two grids but not in the weekly planning; the
            // domain tags are added in either case.
            if (!hebdo)
                AjouterBalisesRessource(G::GenreGroupeImp);
            break;
        case RG::RG_Classe:
        case RG::RG_TD: AjouterBalisesRessource(G::GenreClasseImp); break;
        case RG::RG_Salle: AjouterBalisesRessource(G::GenreSalleImp); break;
        case RG::RG_Eleve:
            // Student tags are offered only in the timetable grid.
            if (grille)
                AjouterBalisesRessource(G::GenreEleveImp);
            break;
        case RG::RG_Aucun: break;
        }
        AjouterBalisesDomaine();
    }
    // A title read from the stored options has priority over the default.
    if (!AvecTexteTitreInitialise)
        TexteTitre = TitreParDefaut();
    Analyse();
}

// Depends on the display first and on the resource kind only for the others. For a teacher the
// result is the civility and name tags, " - " and the date tag; with no resource kind it is empty.
QString TOptionsTitre::TitreParDefaut() const
{
    if (AffichageCourant == AffichagePlanningRessources)
        return Txt_(u"SupConstPlanning1") + QLatin1Char(' ') + T(B::BaliseImpDate) + QStringLiteral(" (") +
               T(B::BaliseImpJour) + QStringLiteral(") ");
    // The general planning offers no day tag: its title leaves it out, so that none is printed
    // as written.
    if (AffichageCourant == AffichagePlanningGeneral)
        return Txt_(u"SupConstPlanning1") + QLatin1Char(' ') + T(B::BaliseImpDate);
    switch (GenreRessource) {
    case RG::RG_Professeur:
        return T(B::BaliseImpCivilite) + QLatin1Char(' ') + T(B::BaliseImpNom) + QStringLiteral(" - ") +
               T(B::BaliseImpDate);
    case RG::RG_Groupe:
    case RG::RG_Classe:
    case RG::RG_TD:
    case RG::RG_Salle: return T(B::BaliseImpNomObjet) + QStringLiteral(" - ") + T(B::BaliseImpDate);
    case RG::RG_Eleve:
        return T(B::BaliseImpNom) + QLatin1Char(' ') + T(B::BaliseImpPrenom) + QStringLiteral(" (") +
               T(B::BaliseImpNomDiplome) + QStringLiteral(") - ") + T(B::BaliseImpDate);
    case RG::RG_Aucun: break;
    }
    return {};
}

// Must be run again whenever the title or the tag list changes, as the flags are only as fresh as
// the last call.
void TOptionsTitre::Analyse()
{
    // All flags are lowered first, so a tag that is no longer offered does not keep its flag from
    // an earlier title.
    AvecNomDansTitre = false;
    FAvecDateDansTitre = false;
    FAvecSemaineDansTitre = false;
    FAvecJourDansTitre = false;
    FAvecPeriodeDansTitre = false;
    for (int32_t i = 0; i <= BalisesTitre.NombreDeBalises(); ++i) {
        const bool present = BalisesTitre.EstTexteBaliseNumeroPresent(i, TexteTitre);
        switch (BalisesTitre.TypeBaliseNumero(i)) {
        // The two name tags share one flag, since either of them already identifies the resource
        // in the title.
        case B::BaliseImpNom:
        case B::BaliseImpNomObjet: AvecNomDansTitre = present; break;
        case B::BaliseImpDate: FAvecDateDansTitre = present; break;
        case B::BaliseImpSemaine: FAvecSemaineDansTitre = present; break;
        case B::BaliseImpJour: FAvecJourDansTitre = present; break;
        case B::BaliseImpPeriode: FAvecPeriodeDansTitre = present; break;
        default: break;
        }
    }
}

// Works out the value of one tag about the resource. It is not const: putting a name into the
// title raises AvecNomDansTitre, and this changes what later tags of the same title give.
QString TOptionsTitre::ValeurBaliseRessource(TBaseXiOV& ABase, const TImpBalise& ABalise, uint32_t ANumeroRessource,
                                             const TypeDomaine& ADomaine, int32_t AJourDeb, int32_t AJourFin)
{
    const G genre = ABalise.GenreBalise();
    const bool eleve = genre == G::GenreEleveImp;
    // The name according to the tag's genre. Raising the flag keeps it from appearing twice: for a
    // room without code or long label, a title with only these two tags gets the name from the
    // first and nothing from the second.
    const auto nom = [&]() {
        AvecNomDansTitre = true;
        if (genre == G::GenreProfesseurImp)
            return NomCompletRessource(ABase, ANumeroRessource, false, false);
        if (eleve)
            return ABase.RequetesVisuEleve()->StrNom(ANumeroRessource);
        return ABase.RequetesVisuRessources()->StrNomRessource(ANumeroRessource);
    };
    QString t;
    TypeRessource r;
    switch (ABalise.TypeBalise()) {
    case B::BaliseImpCode:
        t = CodeRessource(ABase, ANumeroRessource).trimmed();
        // Only a title that shows no name yet gets it here; otherwise a missing code leaves the
        // tag empty.
        if (t.isEmpty() && !AvecNomDansTitre)
            t = nom();
        return t;
    case B::BaliseImpCivilite:
        if (genre == G::GenreProfesseurImp)
            CiviliteRessource(ABase, ANumeroRessource, t);
        else if (eleve)
            CiviliteEleve(ABase, ANumeroRessource, t);
        AvecNomDansTitre = true;
        return t;
    case B::BaliseImpNom:
    case B::BaliseImpNomObjet: return nom();
    case B::BaliseImpPrenom:
        if (genre == G::GenreProfesseurImp)
            t = PrenomRessourceBrut(ABase, ANumeroRessource);
        else if (eleve)
            PrenomEleve(ABase, ANumeroRessource, t);
        return t;
    case B::BaliseImpMatiere: {
        QStringList matieres;
        // Subjects whose record cannot be read are left out, so the list holds no empty items
        // between its commas.
        for (const uint32_t m : ABase.RequetesProfesseurs()->ListeMatieres(ANumeroRessource)) {
            TypeMatiere matiere;
            if (ABase.XiMatiere()->TryGet(m, matiere))
                matieres << matiere.Libelle;
        }
        return matieres.join(QStringLiteral(", "));
    }
    case B::BaliseImpLibLong:
        // Classes and rooms keep their long labels in separate tables; for another genre the text
        // stays empty and the name rule below applies.
        if (genre == G::GenreClasseImp)
            t = DonnerLibelleLongClasse(ABase, ANumeroRessource).trimmed();
        else if (genre == G::GenreSalleImp)
            t = DonnerLibelleLongSalle(ABase, ANumeroRessource).trimmed();
        if (t.isEmpty() && !AvecNomDansTitre)
            t = nom();
        return t;
    case B::BaliseImpEffectif:
        // A number without a resource gives an empty text instead of a headcount. The count itself
        // depends on the printed weeks.
        if (!LireRessourceTitre(ABase, ANumeroRessource, r))
            return {};
        return QString::number(TCacheEffectifCalcule::EffectifRessourceSelonGestionEffectif(ABase, ANumeroRessource, ADomaine));
    case B::BaliseImpCapacite:
        // A capacity of 0 means none was entered and prints as nothing, not as "0".
        return LireRessourceTitre(ABase, ANumeroRessource, r) && r.EffectifSaisi != 0 ? QString::number(r.EffectifSaisi)
                                                                               : QString();
    case B::BaliseImpNbSalle: return NombreSallesRessource(ABase, ANumeroRessource);
    case B::BaliseImpGroupeSalle: {
        // Going through the linked rooms may move the resources' cursor, which callers expect to
        // find unchanged.
        const TGardeCurseur garde(ABase.XiRessource()->_Courant());
        for (const uint32_t groupe :
             TRelationRessources::ListeRessourcesDeGenreLieesA(ABase, ANumeroRessource, TypeGenreRessource::Salle))
            if (groupe != ANumeroRessource && LireRessourceTitre(ABase, groupe, r))
                return r.Nom;
        return {};
    }
    // ANumeroRessource is a student here, and the type of the tag is passed on to choose code,
    // name and long label.
    case B::BaliseImpNomDiplome:
    case B::BaliseImpCodDiplome:
    case B::BaliseImpLlgDiplome:
    case B::BaliseImpCodNomDiplome:
    case B::BaliseImpCodLlgDiplome:
    case B::BaliseImpNomLlgDiplome:
    case B::BaliseImpCodNomLlgDiplome:
        return ClassesDeLEleve(ABase, ANumeroRessource, ABalise.TypeBalise(), ADomaine, AJourDeb, AJourFin);
    default: return {};
    }
}

// The text of the printed weeks limited to the printed days. The long form spells the month out
// with a four-digit year, the short one abbreviates the month, and the last uses numbers only.
QString TOptionsTitre::DatesDesSemaines(TBaseXiOV& ABase, const TypeDomaine& ADomaine, int32_t AJourDeb, int32_t AJourFin,
                                        TypeLongueurLibelle ALongueur) const
{
    const TParametresTemps& temps = *ABase.ParametresTemps();
    QString format;
    switch (ALongueur) {
    case TypeLongueurLibelle::tiLibelleLong: format = QStringLiteral("dd mmmm yyyy"); break;
    case TypeLongueurLibelle::tiLibelleCourt: format = QStringLiteral("dd mmm yy"); break;
    case TypeLongueurLibelle::tiLibelleAbrege: format = QStringLiteral("dd mm yy"); break;
    }
    // The grid's days are first turned into worked days, then lowered by one for the date
    // function: a result of 1 is passed as 0.
    const int32_t premier = int32_t(temps.JoursOuvres().IJourDansLaGrilleEnIJourOV(AJourDeb)) - 1;
    const int32_t dernier = int32_t(temps.JoursOuvres().IJourDansLaGrilleEnIJourOV(AJourFin)) - 1;
    return TMethodesDomaineOV::ToStrDateOV(ADomaine, premier, dernier, temps.PremiereDate(),
                                           QStringLiteral("duau ") + format);
}

// Works out the value of one tag about the printed weeks. It relies on FAvecPeriodeDansTitre, so
// Analyse must have run on the current title.
QString TOptionsTitre::ValeurBaliseDomaine(TBaseXiOV& ABase, TypeImpBalise AType, uint32_t ANumeroRessource, const TypeDomaine& ADomaine,
                                           uint8_t AMoisGrille, int32_t AJourDeb, int32_t AJourFin,
                                           TypeLongueurLibelle ALongueur, bool AAvecSemainesCalendaires) const
{
    const TDateTime premiereDate = ABase.ParametresTemps()->PremiereDate();
    // Only weeks inside the full domain count. When there are none, the print is about a month,
    // and AMoisGrille takes the place of the weeks.
    const bool sansSemaine = (ADomaine & DomainePlein).EstVide();
    switch (AType) {
    // When the title also has an active period tag, the date gives way to it: the period prints
    // its own name or, failing that, the same dates, which would otherwise appear twice.
    case B::BaliseImpDate:
        if (FAvecPeriodeDansTitre && AvecPeriodeDansTitreActif)
            return {};
        if (sansSemaine) {
            const TypeNombreMois mois = TMethodesCalendrier::GetNumeroMoisAbsolu(AMoisGrille, premiereDate);
            // The month is checked before it is used as an index, because the table starts at 0:
            // month 9 reads entry 8, and a value outside 1 to 12 gives an empty text.
            return mois >= 1 && mois <= 12 ? FormatSettingsFrancais().LongMonthNames[mois - 1] : QString();
        }
        return DatesDesSemaines(ABase, ADomaine, AJourDeb, AJourFin, ALongueur);
    case B::BaliseImpSemaine:
        // A tag that is switched off gives an empty text, so it disappears from the title instead
        // of being printed as written.
        if (!AvecSemaineDansTitreActif)
            return {};
        // Without weeks, those of the month are worked out from the first date of the year, so the
        // tag still has a value in a monthly print.
        return TMethodesDomaine::ToStrSemaineDomaine(
            sansSemaine ? TMethodesDomaine::SemainesDuMois(AMoisGrille, premiereDate) : ADomaine, premiereDate,
            AAvecSemainesCalendaires);
    case B::BaliseImpPeriode: {
        if (!AvecPeriodeDansTitreActif)
            return {};
        QString nom;
        // Weeks that match no named period are shown as dates.
        if (NomPeriodeCalendrierDuDomaine(ABase, ADomaine, ANumeroRessource, nom))
            return nom;
        return DatesDesSemaines(ABase, ADomaine, AJourDeb, AJourFin, ALongueur);
    }
    default: return {};
    }
}

// Gives the finished title for one resource. TexteTitre is not altered, so the same options can
// serve for the next resource. The unnamed bool parameter has no effect on the result.
QString TOptionsTitre::RemplacerBalises(TBaseXiOV& ABase, uint32_t ANumeroRessource, const TypeDomaine& ADomaineRessource,
                                        uint8_t AMoisGrille, int32_t AJourDeb, int32_t AJourFin,
                                        TypeLongueurLibelle ALongueur, bool, bool AAvecSemainesCalendaires)
{
    QString r = TexteTitre;
    // Needed on each call: the previous resource may have raised AvecNomDansTitre, and without a
    // new analysis this one would lose the name that stands in for its missing code.
    Analyse();
    for (int32_t i = 0; i <= BalisesTitre.NombreDeBalises(); ++i) {
        const TImpBalise& balise = BalisesTitre.Balise(i);
        const QString texte = balise.TexteBalise();
        // Values are worked out only for tags found in the text. This spares the queries and keeps
        // an absent name tag from raising the name flag.
        if (texte.isEmpty() || !r.contains(texte, Qt::CaseSensitive))
            continue;
        const QString valeur =
            balise.GenreBalise() == G::GenreDomaineImp
                ? ValeurBaliseDomaine(ABase, balise.TypeBalise(), ANumeroRessource, ADomaineRessource, AMoisGrille, AJourDeb,
                                      AJourFin, ALongueur, AAvecSemainesCalendaires)
                : ValeurBaliseRessource(ABase, balise, ANumeroRessource, ADomaineRessource, AJourDeb, AJourFin);
        // Every occurrence of the tag is replaced by the one value worked out for it.
        r.replace(texte, valeur, Qt::CaseSensitive);
    }
    return r;
}

// The variant for a planning of chosen days: it prints no single resource, so it passes 0 for the
// resource and for the month, and works out the text of the days itself.
QString TOptionsTitre::RemplacerBalisesPlanningAvecJours(TBaseXiOV& ABase, const TypeDomaine& ADomaineRessource,
                                                         const TypeEnsembleJoursOV& AListeJours,
                                                         TypeLongueurLibelle ALongueur, bool,
                                                         bool AAvecSemainesCalendaires)
{
    const TJoursOuvres& jours = ABase.ParametresTemps()->JoursOuvres();
    const TypeJourOV premier = TJourOV::ChercherLePremierJour(AListeJours);
    const TypeJourOV dernier = TJourOV::ChercherLeDernierJour(AListeJours);
    const TypeJourOV premierOuvre = jours.RecupererLePremierJourOuvre();
    // The days of the week are turned into grid positions counted from the first worked day, the
    // form DatesDesSemaines expects before it converts them back.
    const int32_t jourDeb = jours.IJourOVEnIJourDansLaGrille(premier, premierOuvre);
    const int32_t jourFin = jours.IJourOVEnIJourDansLaGrille(dernier, premierOuvre);

    QString texteJours;
    // When the day is switched off the text stays empty, and the day tag is removed from the
    // title.
    if (AvecJourDansTitreActif) {
        const uint32_t nombre = TJourOV::CompterJours(AListeJours);
        const auto nomJour = [](TypeJourOV AJour) { return TJourOV::JourToStr(AJour, true, false, true); };
        if (nombre == 1) {
            texteJours = nomJour(premier);
        } else if (nombre > 1 && nombre == uint32_t(dernier - premier + 1)) {
            texteJours = nomJour(premier) + QStringLiteral(" - ") + nomJour(dernier);
        } else {
            // Listed from Monday to Sunday. An empty set also comes here and gives an empty text.
            QStringList noms;
            for (TypeJourOV j = JourLundi; j <= JourDimanche; ++j)
                if (AListeJours.Contient(j))
                    noms << nomJour(j);
            texteJours = noms.join(QStringLiteral(", "));
        }
    }

    QString r = TexteTitre;
    Analyse();
    for (int32_t i = 0; i <= BalisesTitre.NombreDeBalises(); ++i) {
        const TImpBalise& balise = BalisesTitre.Balise(i);
        const QString texte = balise.TexteBalise();
        if (texte.isEmpty() || !r.contains(texte, Qt::CaseSensitive))
            continue;
        // The day is handled here because ValeurBaliseDomaine has no case for it and would give an
        // empty text. With resource 0 no calendar is found, so a period tag shows dates.
        const QString valeur = balise.TypeBalise() == B::BaliseImpJour
                                   ? texteJours
                                   : ValeurBaliseDomaine(ABase, balise.TypeBalise(), 0, ADomaineRessource, 0, jourDeb,
                                                         jourFin, ALongueur, AAvecSemainesCalendaires);
        r.replace(texte, valeur, Qt::CaseSensitive);
    }
    return r;
}

} // namespace orv
