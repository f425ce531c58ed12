/*
 * Turns each line of a source into a subject created or brought up to date. DeclarerChamps builds
 * the fields and keeps plain pointers to them, and InitialiserImport readies the time grid and the
 * family context before the first line. ValiderTuple finds or creates the subject, passes its
 * number to MettreAJour, attaches the families, and only then reports a refusal. The steps of
 * MettreAJour are separate service calls, so a failure leaves the earlier ones in place. EstDonne
 * and Valeur read the mapping through FCorrespondance, which ValiderTuple sets for the line in
 * hand.
 */
#include "exchange/genres/matieres/ImportMatiere.h"

#include "domain/matieres/Matiere.h"
#include "domain/temps/ParametresTemps.h"
#include "exchange/champs/ChampImportDouble.h"
#include "exchange/champs/ChampImportString.h"
#include "exchange/genres/matieres/Messages.h"
#include "exchange/moteur/CorrespondanceImport.h"
#include "exchange/ov/base/ClesRapportOV.h"
#include "exchange/ov/base/CodesErreurImportOV.h"
#include "exchange/ov/base/Messages.h"
#include "exchange/ov/champs/ChampImportDureeOV.h"
#include "exchange/ov/champs/ChampsFamillesOV.h"
#include "exchange/ov/recherche/RechercheMatieres.h"
#include "platform/rtl/Format.h"
#include "platform/rtl/StatutException.h"
#include "storage/cursus/ServiceMatiere.h"
#include "timetable/base/BaseXiOV.h"

#include <cmath>

namespace orv {

ORV_META_CLASSE_DEFINIE(TImportMatiere, TImportOV)

namespace {

// Success, or the failure with the reason of what the service raised.
template <class F>
TStatut Appeler(F&& AAppel)
{
    // Only an exception makes a failure here; whatever AAppel returns is dropped. Turning it into
    // a status lets MettreAJour pair it with the code of the step that failed.
    return StatutDeAppel(MsgEchecSansRaison(), [&] {
        AAppel();
        return TStatut::Succes();
    });
}

} // namespace

TImportMatiere::TImportMatiere() = default;

TImportMatiere::~TImportMatiere() = default;

void TImportMatiere::DeclarerChamps()
{
    TImportOV::DeclarerChamps();
    Possede<TChampImportString> ident = Creer<TChampImportString>(QStringLiteral("ID_EXT"), false, 80);
    // The plain pointer is taken before the field is moved into the composite, because the local
    // owner is empty afterwards.
    FIdent = ident.get();
    Possede<TChampImportString> libelle = Creer<TChampImportString>(QStringLiteral("LIBELLE"), false, 30);
    FLibelle = libelle.get();
    AjouterChamp(
        TChampImportExport::CreateComposite(QStringLiteral("NOM"), ListeChamps(std::move(ident), std::move(libelle)), true));
    // From here each field is added on its own and its typed pointer kept. The string sizes equal
    // the widths of the dialog rows in Module.cpp, such as 16 for CODE and 65 for LIBLONG.
    FNewIdent = AjouterChampType(Creer<TChampImportString>(QStringLiteral("NOUVEL_ID"), false, 80));
    FCode = AjouterChampType(Creer<TChampImportString>(QStringLiteral("CODE"), false, 16));
    FLibLong = AjouterChampType(Creer<TChampImportString>(QStringLiteral("LIBLONG"), false, 65));
    FFamille = AjouterChampType(Creer<TChampImportFamillesOV>(QStringLiteral("FAMILLES"), false, TypeGenreFamilles::GF_Matieres));
    FMHJ = AjouterChampType(Creer<TChampImportDureeOV>(QStringLiteral("MHJ"), false));
    FMHH = AjouterChampType(Creer<TChampImportDureeOV>(QStringLiteral("MHH"), false));
    FCoeff = AjouterChampType(Creer<TChampImportDouble>(QStringLiteral("COEFF"), false));
    FCoeff->SetValDefaut(0);
}

void TImportMatiere::InitialiserImport(TCorrespondanceImport& ACorrespondance)
{
    TImportOV::InitialiserImport(ACorrespondance);
    FNbLigneIgnoree = 0;
    TBaseXiOV& b = Base();
    // A base without time parameters counts one place per hour. With 4 places per hour, a maximum
    // of 2h00 is compared and stored as 8.
    const uint32_t parHeure = b.ParametresTemps() != nullptr ? b.ParametresTemps()->PlacesParHeure() : 1;
    FMHJ->DefinirPlacesParHeure(parHeure);
    FMHH->DefinirPlacesParHeure(parHeure);
    // The context is a member, not a local, because the family field receives its address and
    // works with it on later lines. Each run rebuilds it from the current base and look-up
    // settings.
    FContexteFamilles.emplace(Contexte());
    FFamille->SetContexte(&*FContexteFamilles);
    FFamille->InitialiserImport(ACorrespondance);
}

void TImportMatiere::ValiderEtTransfererImport(TCorrespondanceImport&, const TypeHandlerImportExport&)
{
    // Families are totalled by their field over the whole run and reported once here, while
    // subjects are counted line by line. A total of zero adds no entry.
    if (FFamille->NbCreationFamille() > 0)
        AjouterCreationEntite(cles_rapport::Famille, false, FFamille->NbCreationFamille());
    if (FFamille->NbCreationSousFamille() > 0)
        AjouterCreationEntite(cles_rapport::SousFamille, false, FFamille->NbCreationSousFamille());
}

bool TImportMatiere::EstDonne(const TChampImport* AChamp) const
{
    // A column that is not mapped and a cell that is not filled in are treated alike: the stored
    // value stays as it is. The null tests come first because the later calls dereference both
    // pointers.
    return AChamp != nullptr && FCorrespondance != nullptr && FCorrespondance->ConcerneChamp(AChamp) &&
           AChamp->ValeurEstRenseignee();
}

QString TImportMatiere::Valeur(const TChampImportString* AChamp) const
{
    // A value not given becomes an empty string, so callers need only test isEmpty.
    return EstDonne(AChamp) ? AChamp->Val().trimmed() : QString();
}

bool TImportMatiere::ValiderTuple(int32_t ANumeroLigne, TCorrespondanceImport& ACorrespondance,
                                  const TypeHandlerImportExport& AHandlerErreur)
{
    // A simulation stops before the look-up, which may itself create a subject in the base.
    if (EnSimulation())
        return true;
    // Must precede the first Valeur: without the mapping every field would read as not given.
    FCorrespondance = &ACorrespondance;
    const QString identifiant = Valeur(FIdent);
    const QString libelle = Valeur(FLibelle);
    // Number 0 means neither found nor created, for instance an unknown UID with no label, or a
    // known UID whose subject has both another label and another code.
    const TypeReponseRecherche m = TrouverOuCreerMatiereParIdentifiant(Contexte(), libelle, Valeur(FCode), identifiant);
    if (m.Numero == 0)
        return RefuserLigne(CodeImportMatiereIntrouvable,
                            Format(LoadResString(SupImportExportTableOV_RS_CodeMatiereIntrouvable), {identifiant, libelle}),
                            ANumeroLigne, AHandlerErreur);
    // Counted before the update, so a subject created on a line that is then refused still appears
    // as a creation.
    if (m.Cree)
        AjouterCreationEntite(cles_rapport::Matiere, true);
    const TMiseAJour mise = MettreAJour(m.Numero);
    // The families are attached whatever the other steps gave.
    if (EstDonne(FFamille))
        FFamille->CreerEtAssocierFamilles(m.Numero);
    // This tests whether the update failed, not whether something changed; the boolean itself is
    // read with Valeur() below.
    if (!mise.Modifie)
        return RefuserLigne(mise.Code, mise.Modifie.Message(), ANumeroLigne, AHandlerErreur);
    // A new subject counts as a creation only, even when its coefficient was stored just after. A
    // refused line has already left, so it adds no modification.
    if (!m.Cree && mise.Modifie.Valeur())
        AjouterModificationEntite(cles_rapport::Matiere, true);
    return true;
}

// Works on a local copy of the record, compared with the line and kept in step with what is
// stored. An answer of false means the line already matched the base.
TImportMatiere::TMiseAJour TImportMatiere::MettreAJour(uint32_t AMatiere)
{
    const auto refus = [](TypeCodeValidationImportExport ACode, const QString& ARaison) {
        return TMiseAJour{TStatut::Echec(ARaison), ACode};
    };
    bool modifie = false;
    TBaseXiOV& base = Base();
    const TListeProxiesServicesInvocables* services = base.ListeProxies();
    TypeMatiere m;
    if (!base.XiMatiere()->TryGet(AMatiere, m))
        return refus(CodeImportMatiereIntrouvable,
                     Format(LoadResString(SupImportExportTableOV_RS_CodeMatiereIntrouvable), {Valeur(FIdent), Valeur(FLibelle)}));
    // 1. The UID: the new one, or the line's for a subject that has none.
    const QString nouvelId = Valeur(FNewIdent);
    const QString ident = Valeur(FIdent);
    // With u1 stored, NOUVEL_ID u9 gives u9, while ID_EXT u2 alone changes nothing. With no UID
    // stored, ID_EXT u1 is taken unless a new one is given, which wins.
    if ((!nouvelId.isEmpty() && nouvelId != m.Identifiant) || (!ident.isEmpty() && m.Identifiant.isEmpty())) {
        const QString valeur = nouvelId.isEmpty() ? ident : nouvelId;
        modifie = true;
        if (const TStatut s = Appeler([&] { DonnerServiceMatiere(services)->ModifierIdentifiant(AMatiere, valeur); }); !s)
            return refus(CodeImportIdentifiantDejaUtilise, LoadResString(SupImportExportTableOV_RS_CodeIdentifiantDejaUtilise));
        // The copy must follow, because step 2 passes m.Identifiant to the service again and would
        // otherwise hand it the old UID.
        m.Identifiant = valeur;
    }

    // 2. The code, labels and maxima the line gives, stored together when one differs.
    const auto texte = [this](const TChampImportString* AChamp, const QString& AStocke) {
        return EstDonne(AChamp) && AChamp->Val() != AStocke;
    };
    const auto duree = [this](const TChampImportDureeOV* AChamp, uint32_t AStocke) {
        // Durations are compared in places, so the same hours read again are no change.
        return EstDonne(AChamp) && AChamp->GetEnNombreDePlaces() != int32_t(AStocke);
    };
    if (texte(FLibLong, m.NomComplet) || texte(FCode, m.CodeMatiere) || texte(FLibelle, m.Libelle) ||
        duree(FMHJ, m.MaxHeuresJour) || duree(FMHH, m.MaxHeuresHebdo)) {
        modifie = true;
        // The service takes the full set of values, so those the line gives replace the copy's and
        // the others keep what was stored.
        if (EstDonne(FLibLong))
            m.NomComplet = FLibLong->Val();
        if (EstDonne(FCode))
            m.CodeMatiere = FCode->Val();
        if (EstDonne(FLibelle))
            m.Libelle = FLibelle->Val();
        // A negative count becomes 0 before the cast, since -1 as an unsigned value would be
        // 4294967295.
        if (EstDonne(FMHJ))
            m.MaxHeuresJour = uint32_t(std::max(0, FMHJ->GetEnNombreDePlaces()));
        if (EstDonne(FMHH))
            m.MaxHeuresHebdo = uint32_t(std::max(0, FMHH->GetEnNombreDePlaces()));
        if (const TStatut s = Appeler([&] {
                DonnerServiceMatiere(services)->ModifierChampsImportation(AMatiere, m.CodeMatiere, m.Libelle, m.NomComplet,
                                                                        m.MaxHeuresJour, m.MaxHeuresHebdo, m.Identifiant);
            });
            !s)
            return refus(CodeImportMatiereMiseAJour,
                         Format(LoadResString(SupImportExportTableOV_RS_CodeMatiereMiseAJour), {ident, Valeur(FLibelle)}) +
                             QStringLiteral(" : ") + s.Message());
    }

    // 3. The coefficient, stored in hundredths to the nearest.
    if (EstDonne(FCoeff)) {
        // The sign is checked before the conversion to unsigned. By now the UID and the fields of
        // step 2 may already be stored.
        if (FCoeff->Val() < 0)
            return refus(CodeImportMatiereCoefficient, LoadResString(GenresMatieres_RS_CoefficientNegatif).arg(FCoeff->Val()));
        // Rounding matters because 0.29 * 100 is slightly under 29 in floating point and a plain
        // cast would give 28. A coefficient of 2,5 becomes 250.
        const auto centiemes = uint32_t(std::lround(FCoeff->Val() * 100.0));
        if (centiemes != m.CoeffCCCA) {
            modifie = true;
            if (const TStatut s = Appeler([&] { DonnerServiceMatiere(services)->ModifierCoeff(AMatiere, centiemes); }); !s)
                return refus(CodeImportMatiereCoefficient,
                             LoadResString(SupImportExportTableOV_RS_CodeMatiereCoefficient) + QStringLiteral(" : ") + s.Message());
        }
    }
    return TMiseAJour{modifie, 0};
}

} // namespace orv
