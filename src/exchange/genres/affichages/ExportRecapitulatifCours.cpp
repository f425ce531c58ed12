/*
 * Exports the courses of a resource as their display lists them, one line for each line shown,
 * with fields that depend on the genre of the resource. InitialiserExport takes the numbers of the
 * lines once, then each call of ProchainTupleExport clears the fields and lets Remplir read one
 * line from the display. SetAffichage has to come after the fields are declared and before the
 * run, since without a display no line comes out. The static methods use the user's settings to
 * choose the fields and the dialog rows, without an export object. The reference names tie the
 * parts together: a name must be the same in DeclarerChamps, GetNomRefChampsParService and
 * KChampsRecap.
 */
#include "exchange/genres/affichages/ExportRecapitulatifCours.h"

#include "business/calendriers/Calendriers.h"
#include "business/feries/JoursFeries.h"
#include "domain/cours/Cours.h"
#include "domain/matieres/Famille.h"
#include "domain/temps/ParametresTemps.h"
#include "editing/etatscours/PresentationEtatsCours.h"
#include "exchange/champs/ChampExportListe.h"
#include "exchange/genres/affichages/ChampNomColonneVariable.h"
#include "exchange/genres/affichages/Messages.h"
#include "exchange/ov/champs/ChampExportDureeOV.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/FormatSettings.h"
#include "runtime/application/Progression.h"
#include "screens/listes/coursressource/AffichageCoursDeRessource.h"
#include "screens/listes/coursressource/CoursDeRessource.h"
#include "screens/listes/coursressource/ICoursDeRessource.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/parametres/LibelleHeure.h"
#include "users/parametres/ParametresUtilisateur.h"

#include <algorithm>

namespace orv {

ORV_META_CLASSE_DEFINIE(TExportRecapitulatifCours, TExportOV)
ORV_META_CLASSE_DEFINIE(TExportRecapitulatifCoursEtudiant, TExportRecapitulatifCours)
ORV_META_CLASSE_DEFINIE(TExportRecapitulatifCoursEnseignant, TExportRecapitulatifCours)
ORV_META_CLASSE_DEFINIE(TExportRecapitulatifCoursPromotion, TExportRecapitulatifCours)
ORV_META_CLASSE_DEFINIE(TExportRecapitulatifCoursRegroupement, TExportRecapitulatifCours)

namespace {

using L = TypeGenreListe;
using CR = TypeColonneCoursDeRessource;
using CACR = TypeParametreChoixColonneAffCoursDeRessource;

// One dialog row: the field's reference name, its title and its width. The title is held by
// address and loaded when the row is built, so it follows the texts in use at that time.
struct TypeChampRecap
{
    const char* NomRef;
    const TResourceString* Titre;
    int32_t Taille;
};

// The order here has no effect, as DefinirChampsSelonConfig looks rows up by name. A field name
// without an entry here gives no row in the dialogs.
const TypeChampRecap KChampsRecap[] = {
    {"Etudiant", &GenresAffichages_RS_AffRCEtudiant, 255}, {"Type", &GenresAffichages_RS_AffDHType, 255},
    {"Famille", &GenresAffichages_RS_AffDHFamille, 62},    {"Matiere", &GenresAffichages_RS_AffMatiere, 30},
    {"Prof", &GenresAffichages_RS_AffDHProf, 255},         {"Promo", &GenresAffichages_RS_AffDHDiplome, 255},
    {"Salle", &GenresAffichages_RS_AffDHSalle, 255},       {"Etat", &GenresAffichages_RS_AffRCEtat, 255},
    {"Place", &GenresAffichages_RS_AffRCPlace, 255},       {"Duree", &GenresAffichages_RS_AffRCDuree, 8},
    {"Pond", &GenresAffichages_RS_AffRCPond, 8},           {"Total", &GenresAffichages_RS_AffRCTotal, 8},
    {"Apport", &GenresAffichages_RS_AffRCApport, 8},       {"Cursus", &GenresAffichages_RS_AffRCCursus, 8},
    {"Ecart", &GenresAffichages_RS_AffRCEcart, 8},         {"EcartC", &GenresAffichages_RS_AffRCEcartC, 8},
};

// The display's settings, the user's defaults without a user.
struct TypeReglagesRecap
{
    // These values apply when there are no user parameters: lines grouped by type, the subject
    // before the other resources, and the four optional columns shown.
    bool Chronologique = false;
    bool Familles = false;
    bool AutresAvantMatiere = false;
    TypeParametresChoixColonneAffCoursDeRessource Colonnes{CACR::CACR_ColSalle, CACR::CACR_ColPond, CACR::CACR_ColTotal,
                                                           CACR::CACR_ColCursus};
};

// Reads the user's settings into one value, so that Remplir and the choice of fields work from the
// same reading. The genre counts for one of them alone: whether the other resources come before
// the subject.
TypeReglagesRecap Reglages(L AGenre, const TParametresUtilisateur* AParametres)
{
    TypeReglagesRecap r;
    if (AParametres == nullptr)
        return r;
    r.Chronologique = AParametres->GenreAffichageCoursDeRessource() == TypeGenreAffichageCoursDeRessource::OrdreChronologique;
    r.Familles = AParametres->DeploiementCoursDeRessource() == TypeDeploiementCoursDeRessource::FamilleDeMatieres;
    r.AutresAvantMatiere = RessourcesAvantMatiereCoursDeRessource(*AParametres, AGenre);
    r.Colonnes = AParametres->ChoixColonneAffCoursDeRessource();
    return r;
}

// The names of a display text that joins them by ", ".
void AjouterNoms(TChampExportListe& AChamp, const QString& ATexte)
{
    // Splitting an empty text gives one empty name, so it is left out here to keep the list empty.
    if (ATexte.isEmpty())
        return;
    // "Durand, Martin" becomes two entries, which lets the export join them with its own separator
    // instead of the display's.
    for (const QString& nom : ATexte.split(QStringLiteral(", ")))
        AChamp.Val().Ajouter(nom);
}

// Takes a signed 64-bit count, as a weighting difference or a gap can be below zero.
void SetSecondesRecap(TChampExportDureeOV& AChamp, int64_t ASecondes)
{
    TypeDuree d;
    d.DefinirEnUnites(TypeDuree::SecondesParJour, ASecondes);
    AChamp.SetVal(d);
}

} // namespace

TExportRecapitulatifCours::TExportRecapitulatifCours(TypeGenreListe AGenre) : FTypeResource(AGenre) {}

TExportRecapitulatifCours::~TExportRecapitulatifCours() = default;

// Needs the fields declared, since it writes to FFamille, and the base already set, since the
// family's name is read from it. Both pointers are kept for the run, so what they point to must
// stay valid until it ends.
void TExportRecapitulatifCours::SetAffichage(ICoursDeRessource* ACours, const TParametresUtilisateur* AParametres)
{
    FCours = ACours;
    FParametres = AParametres;
    FFamille->SetNomColonne(ChercherNomFamille(XiBase(), AParametres, QString()));
}

// Declares the common fields, then those of the genre. Members whose field the genre lacks stay
// null, and Remplir tests them before writing, so a field added for one genre needs such a test
// there too.
void TExportRecapitulatifCours::DeclarerChamps()
{
    TExportOV::DeclarerChamps();
    const L g = FTypeResource;
    const auto texte = [this](const char* ANom, const TResourceString& AColonne) {
        return AjouterChampType(Creer<TChampExportString>(QString::fromLatin1(ANom), LoadResString(AColonne), false));
    };
    // Rooms and the other resources are list fields, because one line can have several of them.
    const auto liste = [this](const char* ANom, const TResourceString& AColonne) {
        return AjouterChampType(Creer<TChampExportListeSimple>(QString::fromLatin1(ANom), LoadResString(AColonne), false));
    };
    // Every duration equal to zero is written empty.
    const auto duree = [this](const char* ANom, const TResourceString& AColonne) {
        return AjouterChampType(Creer<TChampExportDureeOV>(QString::fromLatin1(ANom), LoadResString(AColonne), true));
    };
    FType = texte("Type", GenresAffichages_RS_ColTYPE);
    // The family has its own type of field because its column title is not fixed: SetAffichage
    // gives it the name of the chosen family.
    FFamille = AjouterChampType(
        Creer<TChampNomColonneVariable>(QStringLiteral("Famille"), LoadResString(GenresAffichages_RS_ColFAMILLE), false));
    FMatiere = texte("Matiere", GenresAffichages_RS_ColMATIERE);
    FSalle = liste("Salle", GenresAffichages_RS_ColSALLE);
    FEtat = texte("Etat", GenresAffichages_RS_ColETAT);
    FPlace = texte("Place", GenresAffichages_RS_ColPLACES);
    FDuree = duree("Duree", GenresAffichages_RS_ColDUREE);
    switch (g) {
    // Students have neither weighting nor contribution fields, hence the early return.
    case L::GL_Eleve:
        FEtudiant = texte("Etudiant", GenresAffichages_RS_ColETUDIANT);
        FAutresListe = liste("Prof", GenresAffichages_RS_ColENSEIGNANT);
        return;
    case L::GL_Professeur:
        FRessourceTexte = texte("Prof", GenresAffichages_RS_ColENSEIGNANT);
        FAutresListe = liste("Promo", GenresAffichages_RS_ColPROMOTION);
        break;
    // This branch serves promotions and groups. Both get "Pond" and "Total" below, but groups get
    // no "Cursus" or "EcartC".
    default:
        FRessourceTexte = texte("Promo", GenresAffichages_RS_ColPROMOTION);
        FAutresListe = liste("Prof", GenresAffichages_RS_ColENSEIGNANT);
        break;
    }
    FPond = duree("Pond", GenresAffichages_RS_ColPOND);
    FTotal = duree("Total", GenresAffichages_RS_ColTOTAL);
    // The same two members hold "Apport" and "Ecart" for teachers, "Cursus" and "EcartC" for
    // promotions, so Remplir can fill them without looking at the genre.
    if (g == L::GL_Professeur) {
        FCursus = duree("Apport", GenresAffichages_RS_ColAPPORT);
        FEcartCursus = duree("Ecart", GenresAffichages_RS_ColECART);
    } else if (g == L::GL_Classe) {
        FCursus = duree("Cursus", GenresAffichages_RS_ColCURSUS);
        FEcartCursus = duree("EcartC", GenresAffichages_RS_ColECART);
    }
}

void TExportRecapitulatifCours::InitialiserExport(TCibleExport&)
{
    // The count goes back to zero, so the same export can be run again from the first line.
    FCptData = 0;
    // The display's lines taken once, in its order.
    FListeCours = FCours != nullptr ? FCours->LignesAffichees(true) : std::vector<uint32_t>{};
    FNbServices = uint32_t(FListeCours.size());
    if (FProgression) {
        FProgression->SetValeurMax(FNbServices);
        FProgression->SetValeur(0);
    }
}

bool TExportRecapitulatifCours::ProchainTupleExport(TCibleExport&, TCorrespondanceExport&)
{
    // FCptData is the number of lines already given, so the run ends when it reaches FNbServices.
    // With no lines, the first call returns false.
    if (FCours == nullptr || uint32_t(FCptData) >= FNbServices)
        return false;
    ++FCptData;
    // Remplir leaves some fields untouched, such as the state and place of a grouping line, so the
    // fields are reset first or they would repeat the line before.
    InitialiserChamps();
    // The count has just been raised, so the index is one less: the first call reads entry 0.
    Remplir(FListeCours[size_t(FCptData - 1)]);
    if (FProgression)
        FProgression->SetValeur(uint32_t(FCptData));
    return true;
}

// Gives the text of when a course takes place: day, date and hour if it is placed, its week if
// not. It is empty for a grouping line, for a course the base does not have, or without time
// parameters.
QString TExportRecapitulatifCours::TextePlace(TBaseXiOV& ABase, const TypeAffichageCoursDeRessource& ALigne,
                                              bool AChronologique)
{
    // In date order any line below level 0 is a session; otherwise sessions start at the week
    // level. Remplir makes the same test, and the two must stay alike.
    const bool seance = AChronologique ? ALigne.Niveau > 0 : ALigne.Niveau >= NiveauCoursDeRessourceSemaine;
    TypeCours cours;
    if (!seance || ABase.ParametresTemps() == nullptr || !ABase.XiCours()->TryGet(ALigne.NoCours, cours))
        return {};
    const TParametresTemps& temps = *ABase.ParametresTemps();
    QString texte;
    if (ALigne.Place >= temps.NONPLACE()) {
        // A course not placed names its week by its first and last working days; a mobile one nothing.
        if (cours.CoursMobile)
            return {};
        // Days are counted from the first date of the timetable, and a date before it has no week
        // to name.
        const double jours = ALigne.Date.Valeur() - temps.PremiereDate().Valeur();
        if (jours < 0)
            return {};
        // Weeks are numbered from 1: 9 days after the first date, 9 / 7 is cut to 1, and adding 1
        // gives week 2.
        texte = TexteDuAuSemaine(ABase, uint32_t(jours / 7) + 1, QStringLiteral("dd/mm"));
    } else {
        // At least 1, as a zero here would make the remainder below a division by zero.
        const uint32_t parJour = std::max<uint32_t>(temps.PlacesParJour(), 1);
        // The remainder is the slot within the day: with 24 slots a day, place 50 gives slot 2.
        // Without hour labels, the text has the date alone.
        const QString heure =
            ABase.LibelleHeure() ? ABase.LibelleHeure()->GetLibelleHeure(TypePositionPlage::H_Debut, ALigne.Place % parJour)
                                 : QString();
        texte = FormatDateTime(QStringLiteral("ddd dd/mm "), ALigne.Date, FormatSettingsFrancais()) + heure;
    }
    // Added after both branches, so a week text is marked too when the line's own date is a
    // holiday.
    if (EstJourFerie(ABase, ALigne.Date))
        texte += QStringLiteral(" (F)");
    return texte;
}

void TExportRecapitulatifCours::Remplir(uint32_t ANumero)
{
    TypeAffichageCoursDeRessource l;
    // An unreadable line leaves the fields as they were reset, and the caller still exports it.
    if (!FCours->LireLigne(ANumero, l))
        return;
    const TypeReglagesRecap r = Reglages(FTypeResource, FParametres);
    const QString groupement = FCours->Texte(ANumero, CR::TypeEtMatiere);
    // The display has one column for the type or the family, so both fields take the same text;
    // GetNomRefChampsParService lists one or the other.
    FType->SetVal(groupement);
    FFamille->SetVal(groupement);
    FMatiere->SetVal(FCours->Texte(ANumero, CR::Matiere));
    AjouterNoms(*FSalle, FCours->Texte(ANumero, CR::Salles));
    const bool seance = r.Chronologique ? l.Niveau > 0 : l.Niveau >= NiveauCoursDeRessourceSemaine;
    // A grouping line covers no single session, so its state and place stay blank.
    if (seance) {
        FEtat->SetVal(TexteEtatCours(l.Etat));
        FPlace->SetVal(TextePlace(Base(), l, r.Chronologique));
    }
    SetSecondesRecap(*FDuree, l.Duree);
    // A genre declares either FEtudiant or FRessourceTexte, and both take the display's own
    // resource text.
    if (FEtudiant)
        FEtudiant->SetVal(FCours->Texte(ANumero, CR::Ressources));
    if (FRessourceTexte)
        FRessourceTexte->SetVal(FCours->Texte(ANumero, CR::Ressources));
    AjouterNoms(*FAutresListe, FCours->Texte(ANumero, CR::AutresRessources));
    // FPond and FTotal are declared together, so one test covers both. The same holds for FCursus
    // and FEcartCursus below.
    if (FPond) {
        // "Pond" is what the weighting adds, not the weighted duration: 5400 seconds weighted for
        // 3600 real ones gives 1800, half an hour. The cast comes before the subtraction, so a
        // weighting that lowers the duration gives a negative value.
        SetSecondesRecap(*FPond, int64_t(l.DureePonderee) - l.Duree);
        SetSecondesRecap(*FTotal, l.DureePonderee);
    }
    if (FCursus) {
        SetSecondesRecap(*FCursus, l.CursusDuree);
        SetSecondesRecap(*FEcartCursus, l.CursusEcart);
    }
}

// Lists the fields in the order of the display's columns. A teacher without user parameters gets
// Prof, Type, Matiere, Promo, Salle, Etat, Place, Duree, Pond, Total, Apport, Ecart.
QStringList TExportRecapitulatifCours::GetNomRefChampsParService(TypeGenreListe AGenre, const TParametresUtilisateur* AParametres)
{
    const TypeReglagesRecap r = Reglages(AGenre, AParametres);
    const QString propre = AGenre == L::GL_Professeur ? QStringLiteral("Prof")
                           : AGenre == L::GL_Eleve    ? QStringLiteral("Etudiant")
                                                      : QStringLiteral("Promo");
    const QString autre = AGenre == L::GL_Professeur ? QStringLiteral("Promo") : QStringLiteral("Prof");
    const bool ponderes = AGenre == L::GL_Professeur || AGenre == L::GL_Classe;
    const auto avec = [&](CACR AColonne) { return r.Colonnes.Contient(AColonne); };
    // Groups get both fields whatever the user chose, teachers and promotions according to the
    // choice, and students neither.
    const auto pondTotal = [&](QStringList& AListe) {
        if ((ponderes && avec(CACR::CACR_ColPond)) || AGenre == L::GL_Groupe)
            AListe << QStringLiteral("Pond");
        if ((ponderes && avec(CACR::CACR_ColTotal)) || AGenre == L::GL_Groupe)
            AListe << QStringLiteral("Total");
    };
    QStringList n{propre};
    if (!r.Chronologique) {
        // Grouping by family wins over the setting that puts the other resources first, so the
        // subject then comes before them.
        if (r.Familles)
            n << QStringLiteral("Famille") << QStringLiteral("Matiere") << autre;
        else if (r.AutresAvantMatiere)
            n << QStringLiteral("Type") << autre << QStringLiteral("Matiere");
        else
            n << QStringLiteral("Type") << QStringLiteral("Matiere") << autre;
        if (avec(CACR::CACR_ColSalle))
            n << QStringLiteral("Salle");
        n << QStringLiteral("Etat") << QStringLiteral("Place") << QStringLiteral("Duree");
        pondTotal(n);
        // The promotions' pair is listed in the grouped layout alone; the date order leaves it
        // out.
        if (AGenre == L::GL_Classe && avec(CACR::CACR_ColCursus))
            n << QStringLiteral("Cursus") << QStringLiteral("EcartC");
    } else {
        n << QStringLiteral("Place") << QStringLiteral("Etat") << QStringLiteral("Duree");
        pondTotal(n);
        // In date order the subject comes before the other resources, whatever the user's setting.
        n << (r.Familles ? QStringLiteral("Famille") : QStringLiteral("Type")) << QStringLiteral("Matiere") << autre;
        if (avec(CACR::CACR_ColSalle))
            n << QStringLiteral("Salle");
    }
    // For teachers this pair comes last in both layouts.
    if (AGenre == L::GL_Professeur && avec(CACR::CACR_ColCursus))
        n << QStringLiteral("Apport") << QStringLiteral("Ecart");
    return n;
}

// The column name is ignored: the answer is the whole list for this genre and user.
QStringList TExportRecapitulatifCours::GetNomRefChampsParNomColonneAffichage(const QString&) const
{
    return GetNomRefChampsParService(FTypeResource, FParametres);
}

QString TExportRecapitulatifCours::ChercherNomFamille(const TBaseXiOV* ABase, const TParametresUtilisateur* AParametres,
                                                      const QString& ADefaut)
{
    if (ABase == nullptr || AParametres == nullptr || ABase->XiFamille() == nullptr)
        return ADefaut;
    TXiFamille& familles = *ABase->XiFamille();
    const TypeGenreFamilles genre = TypeGenreFamilles::GF_Matieres;
    // The user's parameters keep the family's rank within its genre, not its number, so the rank
    // is turned into a number first.
    const uint32_t famille = familles.NumeroFamilleDuRangDansLeGenre(AParametres->GetRangFamilleCourante(genre), genre);
    // A number of 0 or of a family no longer in the base falls back to the default, before the
    // article is read through its pointer.
    if (famille == 0 || !familles.Existe(famille))
        return ADefaut;
    const QString nom = familles.GetArticleEx(famille)->Contenu.Nom;
    return nom.isEmpty() ? ADefaut : nom;
}

// Builds the dialog rows in the order of the display's fields, taking title and width from the
// table. The base and the parameters may be null: the family row then keeps its standard title.
TListeViewImportExportChamps TExportRecapitulatifCours::DefinirChampsSelonConfig(TypeGenreListe AGenre, const TBaseXiOV* ABase,
                                                                                 const TParametresUtilisateur* AParametres)
{
    TListeViewImportExportChamps r;
    for (const QString& nom : GetNomRefChampsParService(AGenre, AParametres))
        for (const TypeChampRecap& c : KChampsRecap)
            if (nom == QLatin1String(c.NomRef)) {
                QString titre = LoadResString(*c.Titre);
                // The loaded title serves as the default, so the row has a title even when no
                // family is chosen.
                if (nom == u"Famille")
                    titre = ChercherNomFamille(ABase, AParametres, titre);
                r.push_back({nom, titre, c.Taille});
            }
    return r;
}

} // namespace orv
