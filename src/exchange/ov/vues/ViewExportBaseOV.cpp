/*
 * Offers the export kinds, activates one and prepares what it exports. DeclarerTables keeps the
 * rows whose condition holds and whose class is registered. ChoisirTableSelonContexte then records
 * the user's tab and display and proposes a kind; SetTableActive checks that recorded state before
 * it switches, and leaves any refusal in FDernierRefus for ActiverTable to return. So the display
 * has to be recorded before a kind tied to one is activated. The correspondence built from the
 * screen and the Cap Valley layout both work on the table active at that moment.
 */
#include "exchange/ov/vues/ViewExportBaseOV.h"

#include "exchange/moteur/ChampExport.h"
#include "exchange/moteur/CorrespondanceExport.h"
#include "exchange/ov/base/ExportOV.h"
#include "exchange/ov/vues/Messages.h"
#include "exchange/ov/vues/RegistreTypesOV.h"
#include "exchange/ov/vues/TableTypesOV.h"
#include "exchange/vues/ViewImportExportTable.h"
#include "runtime/traduction/Dictionnaire.h"

namespace orv {

namespace {

// Ties one kind to the only place it can be exported from, with the text shown elsewhere.
struct TypeRegleAffichage
{
    const char* NomRef;
    // Which display the kind needs: a service, a course recap or an absence list.
    enum { Service, Recapitulatif, Absences } Genre;
    // The tab of a service or a recap, the display of an absence list.
    const char* Identifiant;
    // A translation key, or else the resource string.
    const char16_t* Cle;
    // Read only when Cle is null, so each rule must give one of the two.
    const TResourceString* Message;
};

// A kind missing from this list is accepted on any display. Each name and identifier must agree
// with the choices made in ChoisirTableSelonContexte, or a kind it proposes would be refused on
// its own display.
const TypeRegleAffichage KReglesAffichage[] = {
    {"DHMatiere", TypeRegleAffichage::Service, "MATIERES", u"EcrExportDoitEtreDansServiceMatiere", nullptr},
    {"DHEnseignant", TypeRegleAffichage::Service, "PROFESSEURS", u"EcrExportDoitEtreDansServiceEnseignant", nullptr},
    {"DHPromotion", TypeRegleAffichage::Service, "CLASSES", u"EcrExportDoitEtreDansServiceDiplome", nullptr},
    {"DHSalle", TypeRegleAffichage::Service, "SALLES", u"EcrExporDoitEtreDansServiceSalle", nullptr},
    {"RCEtudiant", TypeRegleAffichage::Recapitulatif, "ETUDIANTS", nullptr,
     &SupImportExportBaseOV_RS_DoitEtreRecapEtudiants},
    {"RCEnseignant", TypeRegleAffichage::Recapitulatif, "PROFESSEURS", nullptr,
     &SupImportExportBaseOV_RS_DoitEtreRecapEnseignants},
    {"RCPromotion", TypeRegleAffichage::Recapitulatif, "CLASSES", nullptr,
     &SupImportExportBaseOV_RS_DoitEtreRecapPromotions},
    {"RCGroupe", TypeRegleAffichage::Recapitulatif, "GROUPES", nullptr,
     &SupImportExportBaseOV_RS_DoitEtreRecapRegroupements},
    {"ABSEtudiant", TypeRegleAffichage::Absences, "ABSENCEELEVE", nullptr,
     &SupImportExportBaseOV_RS_DoitEtreAbsencesEtudiants},
    {"CoursManques", TypeRegleAffichage::Absences, "COURSMANQUES", nullptr, &SupImportExportBaseOV_RS_DoitEtreCoursManques},
    {"AppelsNonFait", TypeRegleAffichage::Absences, "APPELSNONFAITS", nullptr,
     &SupImportExportBaseOV_RS_DoitEtreAppelsNonFaits},
};

// The same two names are spelled out again in InitialiserCapValley when the fields are added; they
// must match for the removal to find them.
const QString KCapValleyDiplome = QStringLiteral("CV_DIP_CODE");
const QString KCapValleyTDOption = QStringLiteral("CV_TDOPT_CODE");

bool Egal(const QString& A, const char* B)
{
    return A.compare(QLatin1String(B), Qt::CaseInsensitive) == 0;
}

} // namespace

TViewExportBaseOV::TViewExportBaseOV(const TContexteTypesOV& AContexte, bool ASurModeAutomatique)
    : FContexte(AContexte), FSurModeAutomatique(ASurModeAutomatique)
{
}

TViewExportBaseOV::~TViewExportBaseOV() = default;

// Declares the offered kinds in table order, which gives them their positions. Positions therefore
// depend on the context and the registrations, and kinds are found by name rather than by row
// number.
void TViewExportBaseOV::DeclarerTables()
{
    for (const TypeLigneExportOV& ligne : TableTypesExportOV()) {
        const QString nomRef = QString::fromLatin1(ligne.NomRef);
        // Stored before the two filters, so GetOptionsTable also answers for a kind that is not
        // offered.
        FViewOptions[nomRef.toUpper()] = ligne.Options;
        if (!ConditionTypeOVRemplie(ligne.Condition, FContexte, FSurModeAutomatique))
            continue;
        const TypeEnregistrementTypeOV* type = TypeExportOVEnregistre(nomRef);
        if (type == nullptr)
            continue;
        const QString titre = LoadResString(*ligne.Titre);
        const QString nomFic = QString::fromLatin1(ligne.NomFic);
        // A computed list wins over Champs and is evaluated now, with the context as it stands;
        // the categories are then not passed on.
        if (type->ChampsCalcules)
            AjouterTable(nomRef, titre, nomFic, type->ChampsCalcules(FContexte), type->Classe);
        else
            AjouterTable(nomRef, titre, nomFic, type->Champs, type->Categories, type->Classe);
    }
}

// Returns the position of the kind that suits the display, without activating it. The tab, the
// display and the three flags stay recorded for RefusSelonAffichage and
// CreerCorrespondanceExportDepuisEcran.
int32_t TViewExportBaseOV::ChoisirTableSelonContexte(const QString& AOnglet, const QString& AAffichage,
                                                     bool AVersClipBoard)
{
    FIdOngletCourant = AOnglet;
    FAffichageCourant = AAffichage;
    // All three are lowered first because each branch raises at most one; a flag left from an
    // earlier display would let its kinds through.
    FSurAffichageServices = false;
    FSurRecapitulatifCours = false;
    FSurAbsences = false;
    // The fallback for a tab no branch knows, including an unknown tab of a service or recap
    // display.
    const char* nom = "Matieres";
    if (Egal(AAffichage, "SERVICE")) {
        FSurAffichageServices = true;
        if (Egal(AOnglet, "MATIERES"))
            nom = "DHMatiere";
        else if (Egal(AOnglet, "CLASSES"))
            nom = "DHPromotion";
        else if (Egal(AOnglet, "SALLES"))
            nom = "DHSalle";
        else if (Egal(AOnglet, "PROFESSEURS"))
            nom = "DHEnseignant";
    } else if (Egal(AAffichage, "COURSRESSOURCE")) {
        FSurRecapitulatifCours = true;
        if (Egal(AOnglet, "ETUDIANTS"))
            nom = "RCEtudiant";
        else if (Egal(AOnglet, "CLASSES"))
            nom = "RCPromotion";
        else if (Egal(AOnglet, "GROUPES"))
            nom = "RCGroupe";
        else if (Egal(AOnglet, "PROFESSEURS"))
            nom = "RCEnseignant";
    } else if (Egal(AAffichage, "ABSENCEELEVE")) {
        FSurAbsences = true;
        nom = "ABSEtudiant";
    } else if (Egal(AAffichage, "COURSMANQUES")) {
        FSurAbsences = true;
        nom = "CoursManques";
    } else if (Egal(AAffichage, "APPELSNONFAITS")) {
        FSurAbsences = true;
        nom = "AppelsNonFait";
    } else {
        // On ordinary displays the tab alone decides, for these seven.
        const struct
        {
            const char* Onglet;
            const char* Nom;
        } parOnglet[] = {{"MATIERES", "Matieres"}, {"MODULESCURSUS", "Cursus"}, {"ETUDIANTS", "Etudiants"},
                         {"PARENTS", "Parents"},   {"GROUPES", "Groupes"},      {"SALLES", "Salles"},
                         {"COURS", "Cours"}};
        for (const auto& o : parOnglet)
            if (Egal(AOnglet, o.Onglet))
                nom = o.Nom;
        // These two tabs also depend on the display. CLASSES with MATIEREPERSO gives MatPerso, but
        // Promotions when the target is the clipboard; PROFESSEURS gives BaseStat on
        // CFABASESTATUTAIRE and Enseignant otherwise.
        if (Egal(AOnglet, "PROFESSEURS"))
            nom = Egal(AAffichage, "CFABASESTATUTAIRE") ? "BaseStat" : "Enseignant";
        else if (Egal(AOnglet, "CLASSES"))
            nom = Egal(AAffichage, "MATIEREPERSO") && !AVersClipBoard ? "MatPerso" : "Promotions";
    }
    return GetPositionParNomRefTable(QString::fromLatin1(nom));
}

// Looks for the kind's rule and compares it with the recorded display. RCPromotion, for example,
// passes only on a recap display with the CLASSES tab; on the ETUDIANTS tab it gets the promotions
// message.
TStatut TViewExportBaseOV::RefusSelonAffichage(const QString& ANomRef) const
{
    for (const TypeRegleAffichage& regle : KReglesAffichage) {
        if (!Egal(ANomRef, regle.NomRef))
            continue;
        bool admis = false;
        switch (regle.Genre) {
        case TypeRegleAffichage::Service:
            admis = FSurAffichageServices && Egal(FIdOngletCourant, regle.Identifiant);
            break;
        case TypeRegleAffichage::Recapitulatif:
            admis = FSurRecapitulatifCours && Egal(FIdOngletCourant, regle.Identifiant);
            break;
        case TypeRegleAffichage::Absences:
            // The three absence displays share one flag, so the display's own name tells them
            // apart, not the tab.
            admis = FSurAbsences && Egal(FAffichageCourant, regle.Identifiant);
            break;
        }
        if (admis)
            return TStatut::Succes();
        return TStatut::Echec(regle.Cle != nullptr ? Txt_(regle.Cle) : LoadResString(*regle.Message));
    }
    return TStatut::Succes();
}

// A table that is not a TExportOV has no base to receive and is left as it is.
void TViewExportBaseOV::PreparerTable(TImportExport& ATable)
{
    if (auto* table = dynamic_cast<TExportOV*>(&ATable))
        table->SetXiBase(FContexte.Base);
}

// Returns nothing, so a refusal is read from FDernierRefus, through ActiverTable. On a refusal the
// previous table stays active.
void TViewExportBaseOV::SetTableActive(int32_t APosition)
{
    FDernierRefus = TStatut::Succes();
    // A position out of range changes nothing and leaves the status at success.
    if (APosition < 0 || APosition >= GetNombreTables())
        return;
    // Checked before the inherited activation, so a refused kind is not switched to at all.
    if (TStatut refus = RefusSelonAffichage(ListeDescTable()[size_t(APosition)].NomRef); !refus) {
        FDernierRefus = std::move(refus);
        return;
    }
    TViewExportBase::SetTableActive(APosition);
    // GetTable now gives the kind just activated. It receives the base first, then declares the
    // fields that depend on the display.
    if (auto* exp = dynamic_cast<TExportOV*>(GetTable())) {
        exp->SetXiBase(FContexte.Base);
        // The rows the view dropped for want of their fields are offered once the kind has them.
        if (exp->DeclarerChampsSelonAffichage(FContexte.Affichage) && ViewTable() != nullptr)
            ViewTable()->AjouterChamps(ListeDescTable()[size_t(APosition)].Champs);
    }
}

TStatut TViewExportBaseOV::ActiverTable(int32_t APosition)
{
    SetTableActive(APosition);
    return FDernierRefus;
}

// Finds the kind by the name of the scheduled slot and activates it; false when it is not offered
// or could not be activated.
bool TViewExportBaseOV::SetTableActivePourExportAutomatique(TypeExportAsciiAutomatique ATypeExport)
{
    // With these flags down, the service and recap kinds are refused by their rules.
    FSurAffichageServices = false;
    FSurRecapitulatifCours = false;
    const QString nom = NomGenreExportAscii(int32_t(ATypeExport));
    int32_t position = -1;
    for (int32_t i = 0; i < GetNombreTables(); ++i)
        if (ListeDescTable()[size_t(i)].NomRef.compare(nom, Qt::CaseInsensitive) == 0)
            position = i;
    if (position < 0)
        return false;
    SetTableActive(position);
    auto* exp = dynamic_cast<TExportOV*>(GetTable());
    // SetTableActive reports nothing, so success is deduced from the state: after a refusal the
    // current position is still the former one.
    if (PositionCourante() != position || GetTable() == nullptr)
        return false;
    if (exp != nullptr)
        exp->SetSurExportAutomatique(true);
    SetNombreDeLignes(true);
    return true;
}

// The reverse of the slot-to-name lookup above. With no current name, or a kind without a slot,
// the answer is teaCours, so that value alone does not prove that courses are selected.
TypeExportAsciiAutomatique TViewExportBaseOV::GetTypeExportAutoTableCourante() const
{
    const QString nom = GetNomRefTableCourante();
    for (int32_t slot = 0; slot < NombreExportsAscii; ++slot)
        if (!nom.isEmpty() && NomGenreExportAscii(slot).compare(nom, Qt::CaseInsensitive) == 0)
            return TypeExportAsciiAutomatique(slot);
    return TypeExportAsciiAutomatique::teaCours;
}

TSetOptionsExport TViewExportBaseOV::GetOptionsActivesTableCourante() const
{
    return PositionCourante() < 0 ? TSetOptionsExport{} : GetOptionsTable(GetNomRefTableCourante());
}

// The key is upper-cased as in DeclarerTables; an unknown name gives an empty set.
TSetOptionsExport TViewExportBaseOV::GetOptionsTable(const QString& ANomRef) const
{
    const auto it = FViewOptions.find(ANomRef.toUpper());
    return it == FViewOptions.end() ? TSetOptionsExport{} : it->second;
}

// Turns the columns shown on screen into the fields to export, in column order. Gives null when no
// TExportOV or no table view is active.
Possede<TCorrespondanceExport> TViewExportBaseOV::CreerCorrespondanceExportDepuisEcran(const QStringList& ATitresColonnes)
{
    auto* exp = dynamic_cast<TExportOV*>(GetTable());
    if (exp == nullptr || ViewTable() == nullptr)
        return nullptr;
    exp->SetNombreTuple(-1);
    auto correspondance = FairePossede<TCorrespondanceExport>(ViewTable()->Libelle());
    QStringList noms;
    // On these displays the kind is asked once, with an empty title, for its whole list, and
    // ATitresColonnes is ignored. Elsewhere each title is asked in turn and may add several names
    // or none.
    if (FSurAbsences || FSurAffichageServices || FSurRecapitulatifCours) {
        noms = exp->GetNomRefChampsParNomColonneAffichage(QString());
    } else {
        for (const QString& titre : ATitresColonnes)
            noms += exp->GetNomRefChampsParNomColonneAffichage(titre);
    }
    // A name the kind cannot resolve to a field is skipped, so the result may hold fewer fields
    // than names.
    for (const QString& nom : noms)
        if (TChampExport* champ = exp->GetChampParPath(nom))
            correspondance->AjouterChampAExporter(champ);
    return correspondance;
}

// Applies or withdraws the layout on the courses kind only; with another kind current it does
// nothing.
void TViewExportBaseOV::InitialiserCapValley(bool AvecCapValley)
{
    TViewImportExportTable* table = ViewTable();
    if (table == nullptr || GetNomRefTableCourante().compare(QStringLiteral("Cours"), Qt::CaseInsensitive) != 0)
        return;
    if (AvecCapValley) {
        // Appended in this order, promotion then option; the withdrawal below recognises them by
        // it.
        table->AjouterChamps(std::vector<TypeViewImportExportPRS>{
            {"CV_DIP_CODE", &SupImportExportBaseOV_RS_CapValleyCodePromotion, 255},
            {"CV_TDOPT_CODE", &SupImportExportBaseOV_RS_CapValleyCodeTDOption, 255}});
        // Comes before the selections, so that it does not undo them; the eight fields are then
        // chosen one by one in the order of the layout.
        table->SetChoixTous(false);
        for (const char* nom : {"MAT_CODE", "DTDEBUT", "HRDEBUT", "HRFIN", "PROF_PERSO", "SAL_NOM", "CV_DIP_CODE",
                                "CV_TDOPT_CODE"})
            table->SetExportChampParNom(QString::fromLatin1(nom));
        return;
    }
    // A negative position means the field is not among the exported ones. With 12 fields, the pair
    // is deleted only if it sits at positions 10 and 11.
    if (const int32_t p = table->GetPositionExportParNom(KCapValleyDiplome); p >= 0) {
        table->SetNotExportChampParPositionExport(p);
        // The two fields go only when the layout appended them last; a kind that declares them
        // among its own keeps them.
        const int32_t n = table->GetNombreChamps();
        if (n >= 2 && table->GetNomChampParPosition(n - 2) == KCapValleyDiplome &&
            table->GetNomChampParPosition(n - 1) == KCapValleyTDOption)
            table->SupprimerLesDerniersChamps(2);
    }
    // Looked up only now, because taking out the first field can shift the export positions. It
    // matters when the kind keeps the two fields as its own.
    if (const int32_t p = table->GetPositionExportParNom(KCapValleyTDOption); p >= 0)
        table->SetNotExportChampParPositionExport(p);
}

} // namespace orv
