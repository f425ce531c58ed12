/*
 * Walks the rows of a private copy of the calls-not-made table and turns each into one export
 * tuple. SetAffichage comes before the run: InitialiserExport builds the table from what it gave,
 * ProchainTupleExport moves one rank on, clears the fields and has Remplir fill them, and
 * FinaliserExport drops the table. Beside the run, static functions tell the dialogs which fields
 * to offer and in what order. The reference names tie both halves together, so a field's name must
 * be spelled alike in the catalogue, the ordered list and the declarations.
 */
#include "exchange/genres/affichages/ExportAppelsNonFait.h"

#include "domain/cours/Cours.h"
#include "domain/temps/JourOV.h"
#include "domain/temps/ParametresTemps.h"
#include "exchange/champs/ChampExportDate.h"
#include "exchange/champs/ChampExportString.h"
#include "exchange/genres/affichages/Messages.h"
#include "exchange/moteur/CibleExport.h"
#include "exchange/ov/base/OptionsFormatExportOV.h"
#include "exchange/ov/champs/ChampExportRessourcesCoursOV.h"
#include "rules/ressources/ParametresUtilisateurClient.h"
#include "runtime/application/Progression.h"
#include "screens/appels/ecran/IFicheAppelsNonFaits.h"
#include "screens/appels/tables/AffichageAppelsNonFaits.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/parametres/LibelleHeure.h"
#include "timetable/parametres/RequetesParametresTemps.h"

#include <algorithm>

namespace orv {

ORV_META_CLASSE_DEFINIE(TExportAppelsNonFait, TExportOV)

namespace {

using P = TypeParametreAffichage;

// One set of name parts for each teacher column: for a teacher Durand Anne they give "Durand",
// "Anne" and "Durand Anne".
const TypeParametresAffichage ParamsNom{P::PAI_Nom};
const TypeParametresAffichage ParamsPrenom{P::PAI_Prenom, P::PAI_PrenomComplet};
const TypeParametresAffichage ParamsPerso{P::PAI_Nom, P::PAI_Prenom, P::PAI_PrenomComplet};

// Takes the text by value, so the caller's label stays as it was. Only the plain space is removed;
// a no-break space would remain.
QString SansBlancs(QString ATexte)
{
    ATexte.remove(QLatin1Char(' '));
    return ATexte;
}

// A null display counts as not grouped by day, so away from the screen the lists fall back to the
// teacher-first order.
bool GroupeParJour(IFicheAppelsNonFaits* AFiche)
{
    return AFiche != nullptr && AFiche->GetColonneCumul() == TypeColonCumulAppelsNonFaits::ccJour;
}

} // namespace

TExportAppelsNonFait::TExportAppelsNonFait() = default;

TExportAppelsNonFait::~TExportAppelsNonFait() = default;

// Only stores the pointers. A run under way keeps the table it has already built; the new display
// counts from the next InitialiserExport, but at once for GetNomRefChampsParNomColonneAffichage.
void TExportAppelsNonFait::SetAffichage(IFicheAppelsNonFaits* AFiche, const IParametresUtilisateurClient* AParametres)
{
    FFiche = AFiche;
    FParametres = AParametres;
}

// Holds the addresses of the titles, not their text, so each title is loaded when
// DefinirChampsSelonAffichage runs. Names are compared with case and spelling exact: "Salle" and
// "DATEHERURE" must stay as written here.
std::vector<TypeViewImportExportPRS> TExportAppelsNonFait::CatalogueChamps()
{
    return {
        {"Prof_NOM", &GenresAffichages_RS_AffProfNom, 255},
        {"Prof_PRENOM", &GenresAffichages_RS_AffProfPrenom, 255},
        {"Prof_PERSO", &GenresAffichages_RS_AffProfPerso, 255},
        {"DATEHERURE", &GenresAffichages_RS_AffDateHeure, 255},
        {"DTDEBUT", &GenresAffichages_RS_AffDateDebut, 10},
        {"HRDEBUT", &GenresAffichages_RS_AffHeureDebut, 8},
        {"HRFIN", &GenresAffichages_RS_AffHeureFin, 8},
        {"PROMO", &GenresAffichages_RS_AffPromo, 255},
        {"MATIERE", &GenresAffichages_RS_AffMatiere, 30},
        {"TYPE", &GenresAffichages_RS_AffType, 30},
        {"Salle", &GenresAffichages_RS_AffSalle, 255},
    };
}

QStringList TExportAppelsNonFait::GetNomRefChamps(bool APourCopieEcran, IFicheAppelsNonFaits* AFiche)
{
    QStringList enseignant{QStringLiteral("Prof_PERSO")};
    if (!APourCopieEcran)
        enseignant << QStringLiteral("Prof_NOM") << QStringLiteral("Prof_PRENOM");
    QStringList date{QStringLiteral("DATEHERURE")};
    if (!APourCopieEcran)
        date << QStringLiteral("DTDEBUT") << QStringLiteral("HRDEBUT") << QStringLiteral("HRFIN");
    // Only the teacher and date blocks swap places; the last four names stay put. The complete
    // list has 3 + 4 + 4 = 11 names, the screen's copy 1 + 1 + 4 = 6.
    QStringList r = GroupeParJour(AFiche) ? date + enseignant : enseignant + date;
    r << QStringLiteral("PROMO") << QStringLiteral("MATIERE") << QStringLiteral("TYPE") << QStringLiteral("Salle");
    return r;
}

TListeViewImportExportChamps TExportAppelsNonFait::DefinirChampsSelonAffichage(IFicheAppelsNonFaits* AFiche)
{
    const std::vector<TypeViewImportExportPRS> catalogue = CatalogueChamps();
    TListeViewImportExportChamps r;
    for (const QString& nom : GetNomRefChamps(false, AFiche)) {
        const auto c = std::find_if(catalogue.begin(), catalogue.end(),
                                    [&nom](const TypeViewImportExportPRS& AChamp) { return nom == QLatin1String(AChamp.NomRef); });
        // A name that is not in the catalogue is dropped without an error, so a field added to
        // GetNomRefChamps alone would not show in the dialogs.
        if (c != catalogue.end())
            r.push_back({nom, LoadResString(*c->NomAffichage), c->TailleFixe});
    }
    return r;
}

QStringList TExportAppelsNonFait::GetNomRefChampsParNomColonneAffichage(const QString&) const
{
    // Reads the grouping from the display at the moment of the call, not from the run's table, so
    // it also answers when no run has started.
    return GetNomRefChamps(true, FFiche);
}

void TExportAppelsNonFait::DeclarerChamps()
{
    TExportOV::DeclarerChamps();
    // The fields are written in the order the display shows them, not in the user's choice.
    SetAvecOrdreDesChampsIndifferent(false);
    // T is deduced from the member passed in, so the member's declared type decides which class of
    // field is created. The member keeps the pointer, and Remplir uses it without a null test:
    // each field it fills must be declared here.
    const auto champ = [this]<class T>(T*& AChamp, const char* ANom, const TResourceString& AColonne) {
        AChamp = AjouterChampType(Creer<T>(QString::fromLatin1(ANom), LoadResString(AColonne), false));
    };
    champ(FProfNom, "Prof_NOM", GenresAffichages_RS_ColNOM_ENS);
    champ(FProfPrenom, "Prof_PRENOM", GenresAffichages_RS_ColPRENOM_ENS);
    champ(FProfPerso, "Prof_PERSO", GenresAffichages_RS_ColENSEIGNANT);
    champ(FDateDebut, "DTDEBUT", GenresAffichages_RS_ColDDEBUT);
    champ(FHeureDebut, "HRDEBUT", GenresAffichages_RS_ColHDEBUT);
    champ(FHeureFin, "HRFIN", GenresAffichages_RS_ColHFIN);
    champ(FDateEtHeure, "DATEHERURE", GenresAffichages_RS_ColDATEHEURE);
    champ(FPromo, "PROMO", GenresAffichages_RS_ColPROMOTION);
    champ(FMatiere, "MATIERE", GenresAffichages_RS_ColMATIERE);
    champ(FType, "TYPE", GenresAffichages_RS_ColTYPE);
    champ(FSalle, "Salle", GenresAffichages_RS_ColSALLE);
}

void TExportAppelsNonFait::InitialiserExport(TCibleExport& ACible)
{
    // Null when the target's options are of another class; Remplir then writes the short form of
    // the promotion.
    FOptions = dynamic_cast<const TOptionsFormatExportOV*>(ACible.GetOptionsFormat());
    // The count and the table restart together, so a second run of the same object begins at the
    // first row, and a run without a display cannot reuse the rows of the one before.
    FCptData = 0;
    FTableAffichage.reset();
    if (FFiche != nullptr && FParametres != nullptr) {
        FTableAffichage = std::make_unique<TAffichageAppelsNonFaits>(TContexteAppelsNonFaits{Base(), *FParametres});
        // Grouping is given before Initialiser. Remplir reads it back from the table, so a change
        // on the screen during the run does not mix two kinds of row.
        FTableAffichage->SetColonCumul(FFiche->GetColonneCumul());
        FTableAffichage->Initialiser(FParametres->DomaineAffichage(), FFiche->GetSemaineEtPlaceDebut().Place,
                                     FFiche->GetSemaineEtPlaceFin().Place);
    }
    if (FProgression) {
        FProgression->SetValeurMax(FTableAffichage ? uint32_t(FTableAffichage->NombreArticlesVisibles()) : 0);
        FProgression->SetValeur(0);
    }
}

void TExportAppelsNonFait::FinaliserExport()
{
    FTableAffichage.reset();
    TExportOV::FinaliserExport();
}

bool TExportAppelsNonFait::ProchainTupleExport(TCibleExport&, TCorrespondanceExport&)
{
    // Ranks start at 1, hence the increment before the test. With two visible rows, calls one and
    // two give a tuple and the third, at rank 3, returns false.
    ++FCptData;
    if (!FTableAffichage || FCptData > FTableAffichage->NombreArticlesVisibles())
        return false;
    TypeAffichageAppelsNonFaits ligne;
    if (!FTableAffichage->GetElementDeRang(FCptData, ligne))
        return false;
    // Remplir leaves alone the fields a row does not have, so the previous row's values must be
    // cleared first or they would be written again.
    InitialiserChamps();
    FDateDebut->SetVal(TDateTime());
    Remplir(ligne);
    if (FProgression)
        FProgression->SetValeur(uint32_t(FCptData));
    return true;
}

void TExportAppelsNonFait::RemplirEnseignants(uint32_t ACours, uint32_t ASemaine)
{
    TypeDomaine semaine;
    semaine.Ajouter(ASemaine);
    const TBaseXiOV& b = Base();
    // The whole name is looked up first and serves as the test: when the course has no teacher
    // that week, the two separate columns stay empty and the caller supplies a text.
    FProfPerso->SetValeurs(b, ACours, semaine, TypeCategorieRessource::CR_Enseignants, ParamsPerso);
    if (FProfPerso->NombreDeValeurs() > 0) {
        FProfNom->SetValeurs(b, ACours, semaine, TypeCategorieRessource::CR_Enseignants, ParamsNom);
        FProfPrenom->SetValeurs(b, ACours, semaine, TypeCategorieRessource::CR_Enseignants, ParamsPrenom);
    }
}

void TExportAppelsNonFait::Remplir(const TypeAffichageAppelsNonFaits& ALigne)
{
    const TBaseXiOV& b = Base();
    const bool parJour = FTableAffichage->ColonCumul() == TypeColonCumulAppelsNonFaits::ccJour;
    if (!ALigne.EstLigneCumul) {
        RemplirEnseignants(ALigne.NumeroCours, ALigne.Semaine);
        // Without a teacher on the course, the row's own text is used, such as "Sans enseignant".
        if (FProfPerso->NombreDeValeurs() == 0)
            FProfPerso->Val().Ajouter(ALigne.Enseignant);
    } else if (!parJour) {
        // A teacher's heading: the teachers of the course below it, else the heading's text.
        TypeAffichageAppelsNonFaits suivante;
        // FCptData is the heading's own rank, so the next rank is the row below. If there is none,
        // or it is another heading, the field stays empty and the heading's text is taken.
        if (FTableAffichage->GetElementDeRang(FCptData + 1, suivante) && !suivante.EstLigneCumul) {
            TypeDomaine semaine;
            semaine.Ajouter(suivante.Semaine);
            FProfPerso->SetValeurs(b, suivante.NumeroCours, semaine, TypeCategorieRessource::CR_Enseignants, ParamsPerso);
        }
        if (FProfPerso->NombreDeValeurs() == 0)
            FProfPerso->Val().Ajouter(ALigne.StrCumul);
    }
    if (!ALigne.EstLigneCumul || parJour) {
        const TParametresTemps& temps = *b.ParametresTemps();
        FDateEtHeure->SetVal(ALigne.EstLigneCumul ? ALigne.StrCumul : ALigne.DateEtHeureStr);
        // The place counts through the whole week: it gives the day, and the week number with the
        // grid's first date gives the calendar date. Place 22 of week 3 is 15/09/2026 in the
        // tests.
        const TypeJourOV jour = b.RequetesParametresTemps()->PlaceDansLaGrilleEnJourOV(ALigne.Place);
        FDateDebut->SetVal(TJourOV::DateDuJourOVEtDeLaSemaineNumero(jour, int32_t(ALigne.Semaine), temps.PremiereDate()));
    }
    if (ALigne.EstLigneCumul)
        return;
    const TParametresTemps& temps = *b.ParametresTemps();
    TypeCours cours;
    // The zero test must come first, as it protects the modulo below. The course is read for its
    // length; if it is not found, both hours stay empty.
    if (temps.PlacesParJour() > 0 && b.XiCours()->TryGet(ALigne.NumeroCours, cours)) {
        const TParametresLibelleHeure& libelles = *b.LibelleHeure();
        const uint32_t place = ALigne.Place % temps.PlacesParJour();
        FHeureDebut->SetVal(SansBlancs(libelles.GetLibelleHeure(TypePositionPlage::H_Debut, place)));
        // The end is the end of the last place covered: place 2 and length 2 give place 3, which
        // ends at 10h00 with half-hour places from 8h00. A length of 0 counts as 1, which keeps
        // the unsigned subtraction from wrapping, and a course running past the day stops at its
        // last place.
        FHeureFin->SetVal(SansBlancs(libelles.GetLibelleHeure(
            TypePositionPlage::H_Fin, std::min(place + std::max<uint32_t>(cours.Duree, 1) - 1, temps.PlacesParJour() - 1))));
    }
    TypeDomaine semaine;
    semaine.Ajouter(ALigne.Semaine);
    FMatiere->SetVal(ALigne.NomEtCouleurMatiere.Nom);
    const bool complet = FOptions != nullptr && FOptions->AvecNomCompletTDOptions();
    // The complete form adds the PAI_Partition and PAI_Diplome parts to the three of the short
    // one.
    const TypeParametresAffichage promo = complet ? TypeParametresAffichage{P::PAI_Nom, P::PAI_Partition, P::PAI_Diplome,
                                                                            P::PAI_NomTDOpt, P::PAI_NomDiplome}
                                                  : TypeParametresAffichage{P::PAI_Nom, P::PAI_NomTDOpt, P::PAI_NomDiplome};
    FPromo->SetValeurs(b, ALigne.NumeroCours, semaine, TypeCategorieRessource::CR_Diplomes, promo);
    FType->SetVal(ALigne.NomEtCouleurTypologie.Nom);
    FSalle->SetValeurs(b, ALigne.NumeroCours, semaine, TypeCategorieRessource::CR_Salles,
                       TypeParametresAffichage{P::PAI_Nom, P::PAI_GroupeSalle});
}

} // namespace orv
