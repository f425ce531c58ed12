/*
 * Creates the import fields of one parent and moves a line's values from them into a parent's
 * record. Declarer has to run first: it hands the owned fields to the caller and keeps plain
 * pointers, which the other two methods read. EstDonne then tells whether the line names a parent,
 * and Porter resolves the reference values before it copies the texts and flags. A field that was
 * not declared keeps a null pointer and is skipped throughout, so callers need no case of their
 * own for it.
 */
#include "exchange/genres/parents/ChampsImportResponsable.h"

#include "exchange/champs/ChampImportBoolean.h"
#include "exchange/champs/ChampImportString.h"
#include "exchange/champs/ChampImportTelephone.h"
#include "exchange/moteur/CorrespondanceImport.h"
#include "exchange/ov/recherche/ReferencesSimples.h"
#include "exchange/ov/recherche/ReponseRecherche.h"
#include "timetable/tables/Responsable.h"

#include <tuple>

namespace orv {

// The null test comes first because the pointer is used by the two that follow; a null field, such
// as Province outside the Italian version, is simply not given.
bool ChampEstDonne(TCorrespondanceImport& ACorrespondance, const TChampImport* AChamp)
{
    return AChamp != nullptr && ACorrespondance.ConcerneChamp(AChamp) && AChamp->ValeurEstRenseignee();
}

// The order of the calls below is the order of the returned list, so moving one moves the field
// for whoever shows or adds the list. With the prefix "R1_" the first field is named "R1_Nom".
TListeChampsPossedes TChampsImportResponsable::Declarer(const QString& APrefixe, bool AAvecParente,
                                                        bool AVersionItalienne)
{
    TListeChampsPossedes champs;
    // The plain pointer is taken before the ownership moves into the list. It stays valid only
    // while the owner of the list keeps the field alive.
    const auto texte = [&](TChampImportString*& AChamp, const char* ANom, int32_t ALongueur, bool AObligatoire = false) {
        Possede<TChampImportString> c = Creer<TChampImportString>(APrefixe + QLatin1StringView(ANom), AObligatoire, ALongueur);
        AChamp = c.get();
        champs.push_back(Possede<TChampImportExport>(std::move(c)));
    };
    const auto telephone = [&](TChampImportTelephone*& AChamp, const char* ANom) {
        Possede<TChampImportTelephone> c = Creer<TChampImportTelephone>(APrefixe + QLatin1StringView(ANom), false, 20);
        AChamp = c.get();
        champs.push_back(Possede<TChampImportExport>(std::move(c)));
    };
    const auto booleen = [&](TChampImportBoolean*& AChamp, const char* ANom) {
        Possede<TChampImportBoolean> c = Creer<TChampImportBoolean>(APrefixe + QLatin1StringView(ANom), false);
        AChamp = c.get();
        champs.push_back(Possede<TChampImportExport>(std::move(c)));
    };
    texte(Nom, "Nom", 30, true);
    // The two orders differ in the place of the civility and in "Parente", which exists in the
    // first one only. The first name is obligatory in both.
    if (AAvecParente) {
        texte(Civilite, "Civilite", 5);
        texte(Prenom, "Prenom", 25, true);
        texte(Parente, "Parente", 30);
    } else {
        texte(Prenom, "Prenom", 25, true);
        texte(Civilite, "Civilite", 5);
    }
    texte(Profession, "Profession", 30);
    texte(Situation, "Situation", 30);
    const char* adresses[] = {"AD1", "AD2", "AD3", "AD4"};
    for (size_t i = 0; i < Adresses.size(); ++i)
        texte(Adresses[i], adresses[i], 60);
    texte(CodePostal, "CP", 5);
    texte(Ville, "Ville", 30);
    if (AVersionItalienne)
        texte(Province, "Province", 2);
    texte(Pays, "Pays", 30);
    texte(Email, "Email", 60);
    telephone(Fixe, "Fixe");
    telephone(Portable, "Portable");
    telephone(Bureau, "Bureau");
    booleen(SMS, "SMS");
    booleen(Courrier, "Courrier");
    return champs;
}

bool TChampsImportResponsable::EstDonne(TCorrespondanceImport& ACorrespondance) const
{
    return ChampEstDonne(ACorrespondance, Nom) && ChampEstDonne(ACorrespondance, Prenom);
}

// The name, first name and "Parente" are not written here: the caller deals with them. ARecord
// must arrive holding the current values, since AModifie comes from comparing with them.
TStatut TChampsImportResponsable::Porter(const TContexteRechercheImport& AContexte,
                                         TCorrespondanceImport& ACorrespondance, TypeResponsable& ARecord,
                                         const std::function<void(const TypeReponseRecherche&)>& ACompter,
                                         bool& AModifie) const
{
    AModifie = false;
    const auto donne = [&](const TChampImport* AChamp) { return ChampEstDonne(ACorrespondance, AChamp); };
    // An empty or unmapped cell leaves the stored text alone, so an import cannot erase a value: a
    // stored "1 rue Haute" survives an empty "AD1".
    const auto texte = [&](const TChampImportString* AChamp, QString& AValeur) {
        if (!donne(AChamp) || AValeur == AChamp->Val())
            return;
        AValeur = AChamp->Val();
        AModifie = true;
    };
    // Does not go through ChampEstDonne: a mapped flag with an empty cell still replaces the
    // stored one by Val().
    const auto booleen = [&](const TChampImportBoolean* AChamp, bool& AValeur) {
        if (AChamp == nullptr || !ACorrespondance.ConcerneChamp(AChamp) || AValeur == AChamp->Val())
            return;
        AValeur = AChamp->Val();
        AModifie = true;
    };
    using TRecherche = TypeReponseRecherche (*)(const TContexteRechercheImport&, const QString&);
    // Number 0 has two meanings. With a successful status there is nothing to store, and the
    // record keeps its number; with a failed one the reason goes back to Porter, which stops
    // there.
    const auto reference = [&](const TChampImportString* AChamp, TRecherche ARecherche, uint32_t& ANumero) {
        if (!donne(AChamp))
            return TStatut::Succes();
        const TypeReponseRecherche r = ARecherche(AContexte, AChamp->Val());
        if (r.Numero == 0)
            return r.Statut ? TStatut::Succes() : r.Statut;
        // Told before the comparison, so that an answer is reported even when the record already
        // holds its number.
        ACompter(r);
        if (ANumero != r.Numero) {
            ANumero = r.Numero;
            AModifie = true;
        }
        return TStatut::Succes();
    };
    // The conversion to TRecherche and the uint32_t pointers give the entries one tuple type,
    // which a braced list needs in a range-based loop. The first failure leaves the later
    // references unresolved and the texts below unwritten.
    for (const auto& [champ, recherche, numero] :
         {std::tuple{Civilite, TRecherche(&TrouverOuCreerCivilite), &ARecord.NumeroCivilite},
          std::tuple{Profession, TRecherche(&TrouverOuCreerProfession), &ARecord.NumeroProfession},
          std::tuple{Situation, TRecherche(&TrouverOuCreerSituation), &ARecord.NumeroSituation},
          std::tuple{Ville, TRecherche(&TrouverOuCreerLieu), &ARecord.Adresse.Ville},
          std::tuple{Province, TRecherche(&TrouverOuCreerProvince), &ARecord.Adresse.NumeroProvince},
          std::tuple{Pays, TRecherche(&TrouverOuCreerPays), &ARecord.Adresse.NumeroPays}})
        if (TStatut s = reference(champ, recherche, *numero); !s)
            return s;
    texte(Adresses[0], ARecord.Adresse.Adresse1);
    texte(Adresses[1], ARecord.Adresse.Adresse2);
    texte(Adresses[2], ARecord.Adresse.Adresse3);
    texte(Adresses[3], ARecord.Adresse.Adresse4);
    texte(CodePostal, ARecord.Adresse.CodePostal);
    texte(Email, ARecord.EMail);
    texte(Fixe, ARecord.TelephoneFixe);
    // Only the number is replaced. The country prefix stored beside it stays as it was, as no
    // import field carries it.
    texte(Portable, ARecord.TelephonePortable.Numero);
    texte(Bureau, ARecord.TelephoneBureau);
    booleen(SMS, ARecord.SMSAutorise);
    booleen(Courrier, ARecord.DestinataireEnvoiInfo);
    return TStatut::Succes();
}

} // namespace orv
