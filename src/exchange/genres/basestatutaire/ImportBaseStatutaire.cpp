/*
 * Updates existing teachers from the lines of a source, one line at a time and wholly within
 * ValiderTuple. A line is matched to a teacher by name and first name, compared with what is
 * stored, and, if something differs, completed with values of the statute and saved through the
 * resource service. The order matters: the comparison comes before any value is changed or any
 * civility created, and the count of modifications after the save has succeeded. Refused lines go
 * out through RefuserLigne with a code and a text.
 */
#include "exchange/genres/basestatutaire/ImportBaseStatutaire.h"

#include "business/services/EnveloppesRessources.h"
#include "domain/parametres/ParametresStatutProfesseur.h"
#include "domain/referentiel/StatutProfesseur.h"
#include "domain/ressources/Ressource.h"
#include "exchange/champs/ChampImportDuree.h"
#include "exchange/champs/ChampImportInteger.h"
#include "exchange/champs/ChampImportString.h"
#include "exchange/genres/basestatutaire/ExportBaseStatutaire.h"
#include "exchange/genres/basestatutaire/Messages.h"
#include "exchange/moteur/CorrespondanceImport.h"
#include "exchange/ov/base/ClesRapportOV.h"
#include "exchange/ov/base/CodesErreurImportOV.h"
#include "exchange/ov/recherche/ReferencesSimples.h"
#include "exchange/ov/recherche/ReponseRecherche.h"
#include "runtime/traduction/TxtOuDefaut.h"
#include "timetable/base/BaseXiOV.h"

namespace orv {

ORV_META_CLASSE_DEFINIE(TImportBaseStatutaire, TImportOV)

uint32_t TrouverProfesseurParNomPrenom(TBaseXiOV& ABase, const QString& ANom, const QString& APrenom)
{
    // The three fields set here are the leading parts of the index, and the search is asked for 3;
    // the code, its last part, is left out.
    TypeRessource masque;
    masque.Genre = TypeGenreRessource::Professeur;
    masque.Nom = ANom;
    masque.Prenom = APrenom;
    const std::vector<uint32_t> trouves = ABase.XiRessource()->FIndexParGenreEtNomEtPrenomEtCode->TrouverNumeros(masque, 3);
    // Between teachers of the same name and first name, the first in the index is taken; 0 means
    // none.
    return trouves.empty() ? 0 : trouves.front();
}

TImportBaseStatutaire::TImportBaseStatutaire() = default;

TImportBaseStatutaire::~TImportBaseStatutaire() = default;

void TImportBaseStatutaire::DeclarerChamps()
{
    TImportOV::DeclarerChamps();
    const auto texte = [this](const char* ANom, bool AObligatoire, int32_t ALongueur) {
        // The second argument makes the column compulsory, which NOM alone is; the third is the
        // length given to the text field.
        return AjouterChampType(Creer<TChampImportString>(QString::fromLatin1(ANom), AObligatoire, ALongueur));
    };
    const auto duree = [this](const char* ANom) {
        return AjouterChampType(Creer<TChampImportDuree>(QString::fromLatin1(ANom), false));
    };
    // There is no field for T2: it is calculated from the statute and T1 whenever a line is saved,
    // so a T2 column of an exported file has no field here to go to.
    FNom = texte("NOM", true, 30);
    FCivil = texte("CIVILITE", false, 5);
    FPrenom = texte("PRENOM", false, 30);
    FMode = texte("MODE", false, 255);
    FStatut = texte("STATUT", false, 255);
    FNbMois = AjouterChampType(Creer<TChampImportInteger>(QStringLiteral("NBMOIS"), false));
    FApport = duree("APPORT");
    FT1 = duree("T1");
    FT3 = duree("T3");
    FMaxHebdo = duree("T1HEBDO");
    FMaxCycle = duree("T1CYCLE");
    FAMensuel = duree("APPORTMOI");
}

void TImportBaseStatutaire::InitialiserImport(TCorrespondanceImport& ACorrespondance)
{
    TImportOV::InitialiserImport(ACorrespondance);
    FNbLigneIgnoree = 0;
}

// Nothing is left to do for the file as a whole: each line has already been saved by ValiderTuple.
void TImportBaseStatutaire::ValiderEtTransfererImport(TCorrespondanceImport&, const TypeHandlerImportExport&) {}

bool TImportBaseStatutaire::ValiderTuple(int32_t ANumeroLigne, TCorrespondanceImport& ACorrespondance,
                                         const TypeHandlerImportExport& AHandlerErreur)
{
    // A simulated line is accepted before the teacher is even looked up, so nothing is written or
    // reported.
    if (EnSimulation())
        return true;
    TBaseXiOV& b = Base();
    // A field counts as given when its column is mapped and its cell is filled. Both tests are
    // needed, and an empty cell therefore means "not given", not "erase the value".
    const auto valeur = [&](const TChampImport* AChamp) {
        return ACorrespondance.ConcerneChamp(AChamp) && AChamp->ValeurEstRenseignee();
    };
    const QString nom = valeur(FNom) ? FNom->Val() : QString();
    const QString prenom = valeur(FPrenom) ? FPrenom->Val() : QString();
    // Without a first name the search is made with an empty one; it does not widen to every
    // teacher of that name.
    const uint32_t professeur = TrouverProfesseurParNomPrenom(b, nom, prenom);
    TypeRessource r;
    // Covers an unknown teacher as well as a number whose record can no longer be read. The trim
    // removes the space left when one of the two names is missing.
    if (professeur == 0 || !b.XiRessource()->TryGet(professeur, r))
        return RefuserLigne(CodeImportBaseStatutaireEnseignant,
                            LoadResString(GenresBaseStat_RS_EnseignantIntrouvable).arg((nom + QLatin1Char(' ') + prenom).trimmed()),
                            ANumeroLigne, AHandlerErreur);

    // The line's mode: the real T3 as the teacher list names it, or as the export writes it
    // ("CalculReel"), so that an exported file imported back keeps its modes; any other text the
    // mode with the T3 minimum. An unknown statute name gives the default statute.
    const TypeModeCalculHS mode = FMode->Val() == TxtOuDefaut(u"EcrRessoT3reel", QStringLiteral("T3 réel")) ||
                                          FMode->Val() == QLatin1StringView("CalculReel")
                                      ? TypeModeCalculHS::CalculReel
                                      : TypeModeCalculHS::AvecT3Min;
    TXiStatutProfesseur* statuts = b.XiStatutProfesseur();
    // The name is cut to 30 characters, the size of the short string used for the search.
    uint32_t statut = valeur(FStatut) ? statuts->NumeroArticleDeNom(TypeChaineCourte<30>(FStatut->Val().left(30))) : 0;
    if (statut == 0)
        statut = statuts->NumeroDefaut();
    TypeStatutProfesseur s;
    if (statut != 0)
        (void)statuts->TryGet(statut, s);

    // Brings a duration to the unit of the stored quotas: 300 hours gives 30000, which can be
    // compared directly.
    const auto centiemes = [](const TChampImportDuree* AChamp) { return AChamp->Val().EnCentiemesDHeure(); };
    // Columns that are not given never count as a change, and name and first name are absent
    // because they served to find the teacher. For a stored T1 of 35000 and 10 months, a line with
    // 350 and 10 compares equal on both and changes nothing. A field added to the import needs its
    // own test here, or a line changing that field alone would be passed over.
    const bool change =
        (valeur(FCivil) && FCivil->Val() != TexteCiviliteProfesseur(b, r.NumeroCivilite)) ||
        (valeur(FApport) && centiemes(FApport) != r.QuotiteService) ||
        (valeur(FNbMois) && FNbMois->Val() != r.NombreMoisDeTravail) ||
        (valeur(FAMensuel) && centiemes(FAMensuel) != r.QuotiteMensuelle) || (valeur(FMode) && mode != r.ModeCalculHS) ||
        (valeur(FStatut) && statut != r.NumeroStatut) || (valeur(FT1) && centiemes(FT1) != r.QuotiteT1) ||
        (valeur(FT3) && centiemes(FT3) != r.QuotiteT3) || (valeur(FMaxHebdo) && centiemes(FMaxHebdo) != r.QuotiteT1MaxHebdo) ||
        (valeur(FMaxCycle) && centiemes(FMaxCycle) != r.QuotiteT1MaxCycle);
    // An unchanged line is taken as it is: nothing failed.
    if (!change)
        return true;

    // Comes after the test for changes because the search may create a civility, which an
    // unchanged line must not do. If no number comes back, the teacher keeps the one he has.
    if (valeur(FCivil)) {
        const TypeReponseRecherche c = TrouverOuCreerCivilite(Contexte(), FCivil->Val());
        CompterCreation(c.CleRapport, c.Cree);
        if (c.Numero != 0)
            r.NumeroCivilite = c.Numero;
    }
    if (valeur(FMode))
        r.ModeCalculHS = mode;
    // Must precede the calculation of T2 below, which reads the statute number from the record.
    if (valeur(FStatut))
        r.NumeroStatut = statut;
    // From here on most columns not given are filled in again, not left alone: quota, T1 and the
    // maxima from the statute, T2 and T3 by calculation. The monthly quota, like the mode, the
    // statute and the civility above, keeps its stored value.
    r.QuotiteService = valeur(FApport) ? centiemes(FApport) : s.Quotite;
    const TParametresStatutProfesseur* parametres = b.ParametresStatutProfesseur();
    // Three sources in turn: the cell, the default of the statute parameters, and 12 when the base
    // has no such parameters.
    r.NombreMoisDeTravail = valeur(FNbMois) ? FNbMois->Val() : (parametres ? parametres->NbMoisParDefaut() : 12);
    if (valeur(FAMensuel))
        r.QuotiteMensuelle = centiemes(FAMensuel);
    r.QuotiteT1 = valeur(FT1) ? centiemes(FT1) : s.T1;
    r.QuotiteT2 = statuts->ValeurT2Theorique(r.NumeroStatut, r.QuotiteT1);
    // Depends on the three values before it, hence its place. With a quota of 100000, a T1 of
    // 30000 and a T2 of 45000, the remainder is 25000; a T3 given in the line is taken as it is.
    r.QuotiteT3 = valeur(FT3) ? centiemes(FT3) : r.QuotiteService - r.QuotiteT1 - r.QuotiteT2;
    r.QuotiteT1MaxHebdo = valeur(FMaxHebdo) ? centiemes(FMaxHebdo) : s.MaxT1ParSemaine;
    r.QuotiteT1MaxCycle = valeur(FMaxCycle) ? centiemes(FMaxCycle) : s.MaxT1ParCycle;

    // The whole record is saved in one call. On a refusal the service's own message goes into the
    // report, and the return skips the count below.
    if (const TStatut stocke = ModifierRessourceViaService(b, professeur, r); !stocke)
        return RefuserLigne(CodeImportBaseStatutaireMiseAJour, stocke.Message(), ANumeroLigne, AHandlerErreur);
    AjouterModificationEntite(cles_rapport::Professeur, true);
    return true;
}

} // namespace orv
