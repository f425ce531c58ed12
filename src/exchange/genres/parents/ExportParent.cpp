/*
 * Writes parents out, one tuple per parent. DeclarerChamps creates the fields and keeps a pointer
 * to each; InitialiserExport then fixes the list of parent numbers and resets the counter, and
 * each call of ProchainTupleExport advances that counter, reads one parent and fills the fields.
 * Reference numbers held by the record, such as the civility or the town, are turned into texts on
 * the way. The list and the counter are shared by the last two methods, so initialising has to
 * come before the first tuple.
 */
#include "exchange/genres/parents/ExportParent.h"

#include "exchange/champs/ChampExportBoolean.h"
#include "exchange/champs/ChampExportString.h"
#include "exchange/genres/parents/Messages.h"
#include "exchange/genres/parents/TextesReferencesPersonne.h"
#include "exchange/ov/champs/ChampExportMatiereOV.h"
#include "exchange/ov/champs/ChampsExportArticlesOV.h"
#include "runtime/application/Progression.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/tables/Responsable.h"

#include <algorithm>

namespace orv {

ORV_META_CLASSE_DEFINIE(TExportParent, TExportOV)

TExportParent::TExportParent() = default;

TExportParent::~TExportParent() = default;

void TExportParent::DeclarerChamps()
{
    TExportOV::DeclarerChamps();
    // T is deduced from the member passed in, so the declared type of the pointer chooses the
    // class of field created: FProfession makes a TChampExportProfessionOV without naming it here.
    const auto champ = [this]<class T>(T*& AChamp, const char* ANom, const TResourceString& AColonne) {
        AChamp = AjouterChampType(Creer<T>(QString::fromLatin1(ANom), LoadResString(AColonne), false));
    };
    champ(FNumero, "NUMERO", GenresParents_RS_ColNUMERO);
    champ(FCivilite, "Civilite", GenresParents_RS_ColCivilite);
    champ(FNom, "Nom", GenresParents_RS_ColNom);
    champ(FPrenom, "Prenom", GenresParents_RS_ColPrenom);
    champ(FProfession, "Profession", GenresParents_RS_ColProfession);
    champ(FSituation, "Situation", GenresParents_RS_ColSituation);
    champ(FAdresses[0], "AD1", GenresParents_RS_ColAD1);
    champ(FAdresses[1], "AD2", GenresParents_RS_ColAD2);
    champ(FAdresses[2], "AD3", GenresParents_RS_ColAD3);
    champ(FAdresses[3], "AD4", GenresParents_RS_ColAD4);
    champ(FCodePostal, "CP", GenresParents_RS_ColCP);
    champ(FVille, "Ville", GenresParents_RS_ColVille);
    // Outside the Italian version the pointer stays null, which ProchainTupleExport tests before
    // filling the field.
    if (EstVersionItalienne())
        champ(FProvince, "Province", GenresParents_RS_ColProvince);
    champ(FPays, "Pays", GenresParents_RS_ColPays);
    champ(FEmail, "Email", GenresParents_RS_ColEmail);
    champ(FFixe, "Fixe", GenresParents_RS_ColFixe);
    champ(FPortable, "Portable", GenresParents_RS_ColPortable);
    champ(FPortableIndicatif, "IndPort", GenresParents_RS_ColIndPort);
    champ(FBureau, "Bureau", GenresParents_RS_ColBureau);
    champ(FSMS, "SMS", GenresParents_RS_ColSMS);
    champ(FCourrier, "Courrier", GenresParents_RS_ColCourrier);
}

// Everything is rebuilt from zero, so the same exporter can run again without lines of the
// previous run.
void TExportParent::InitialiserExport(TCibleExport&)
{
    FCptData = 0;
    FListeParents.clear();
    TXiResponsable* table = Base().XiResponsable();
    if (SurExportAutomatique()) {
        // The index already gives the order wanted, and the parents handed in by the dialog are
        // not looked at.
        FListeParents = table->IndexParNomPrenomAdresseEtCivilite()->NumerosArticles();
    } else {
        // Numbers that no longer lead to a parent are dropped now. Left in, they would make
        // ProchainTupleExport answer false, the answer it also gives at the end of the list, and
        // they would swell the progress maximum.
        for (const uint32_t n : FParentsExtraits) {
            TypeResponsable r;
            if (table->TryGet(n, r))
                FListeParents.push_back(n);
        }
        // The sort has to precede unique, which removes only neighbouring duplicates: {7, 3, 7}
        // becomes {3, 7, 7}, then {3, 7}.
        std::sort(FListeParents.begin(), FListeParents.end());
        FListeParents.erase(std::unique(FListeParents.begin(), FListeParents.end()), FListeParents.end());
    }
    if (FProgression) {
        FProgression->SetValeurMax(uint32_t(FListeParents.size()));
        FProgression->SetValeur(0);
    }
}

bool TExportParent::ProchainTupleExport(TCibleExport&, TCorrespondanceExport&)
{
    // The counter runs from 1 and the list from 0, hence the -1 below. With two parents, calls one
    // and two read entries 0 and 1, and the third finds 3 > 2 and ends.
    ++FCptData;
    if (FCptData > int32_t(FListeParents.size()))
        return false;
    const TBaseXiOV& b = Base();
    TypeResponsable r;
    if (!b.XiResponsable()->TryGet(FListeParents[size_t(FCptData - 1)], r))
        return false;
    // The rank of the line in this export, not the parent's number in the base.
    FNumero->SetVal(QString::number(FCptData));
    FCivilite->SetVal(TexteCivilite(b, r.NumeroCivilite));
    FNom->SetVal(r.Nom);
    FPrenom->SetVal(r.Prenoms);
    FProfession->SetValeur(b, r.NumeroProfession);
    FSituation->SetValeur(b, r.NumeroSituation);
    FAdresses[0]->SetVal(r.Adresse.Adresse1);
    FAdresses[1]->SetVal(r.Adresse.Adresse2);
    FAdresses[2]->SetVal(r.Adresse.Adresse3);
    FAdresses[3]->SetVal(r.Adresse.Adresse4);
    FCodePostal->SetVal(r.Adresse.CodePostal);
    FVille->SetVal(TexteLieu(b, r.Adresse.Ville));
    if (FProvince != nullptr)
        FProvince->SetValeur(b, r.Adresse.NumeroProvince);
    FPays->SetVal(TextePays(b, r.Adresse.NumeroPays));
    FEmail->SetVal(r.EMail);
    FFixe->SetVal(r.TelephoneFixe);
    // One stored telephone feeds two columns, and the flag picks the form. With prefix "33" and
    // number "06 12 34 56 78", "Portable" gets the number as stored and "IndPort" gets
    // "+33612345678".
    FPortable->SetValeur(r.TelephonePortable, false);
    FPortableIndicatif->SetValeur(r.TelephonePortable, true);
    FBureau->SetVal(r.TelephoneBureau);
    FSMS->SetVal(r.SMSAutorise);
    FCourrier->SetVal(r.DestinataireEnvoiInfo);
    if (FProgression)
        FProgression->SetValeur(uint32_t(FCptData));
    return true;
}

QStringList TExportParent::GetNomRefChampsParNomColonneAffichage(const QString& ANomColonne) const
{
    // Built on the first call and kept. A list column may stand for several fields, as the address
    // does for AD1 to AD4. Fields without an entry here, such as NUMERO, SMS, Courrier and
    // Province, cannot be reached from a column.
    static const struct
    {
        const char* Colonne;
        QStringList Champs;
    } correspondances[] = {
        {"ColParentsCivilite", {QStringLiteral("Civilite")}},
        {"ColParentsNom", {QStringLiteral("Nom")}},
        {"ColParentsPrenom", {QStringLiteral("Prenom")}},
        {"ColParentsProfession", {QStringLiteral("Profession")}},
        {"ColParentsSituation", {QStringLiteral("Situation")}},
        {"ColParentsAdresse", {QStringLiteral("AD1"), QStringLiteral("AD2"), QStringLiteral("AD3"), QStringLiteral("AD4")}},
        {"ColParentsCodePostal", {QStringLiteral("CP")}},
        {"ColParentsVille", {QStringLiteral("Ville")}},
        {"ColParentsPays", {QStringLiteral("Pays")}},
        {"ColParentsTelFixe", {QStringLiteral("Fixe")}},
        {"ColParentsTelPortIndicatif", {QStringLiteral("IndPort")}},
        {"ColParentsTelPort", {QStringLiteral("Portable")}},
        {"ColParentsTelBureau", {QStringLiteral("Bureau")}},
        {"ColParentsEmail", {QStringLiteral("Email")}},
    };
    // The comparison is exact, case included; a column that is not in the table gives an empty
    // list.
    for (const auto& c : correspondances)
        if (ANomColonne == QLatin1StringView(c.Colonne))
            return c.Champs;
    return {};
}

} // namespace orv
