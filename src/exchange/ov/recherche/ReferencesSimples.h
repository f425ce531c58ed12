#pragma once
// The look-ups of the small reference tables an imported line names by text: civilities,
// places, provinces, countries and nationalities, kinships, professions, family situations,
// admission modes, course typologies, weightings and sites. Each finds the article by its sorted
// key (name or label, case ignored; the value of a weighting) or, when none bears the text,
// creates it through the service of its table and answers it with the report key of the
// creation. An empty text names nothing (0, nothing created); a service that refuses or raises
// answers 0 with its reason.
//
//   const TypeReponseRecherche c = TrouverOuCreerCivilite(contexte, QStringLiteral("Dr"));
//   // c.Numero, c.Cree, c.CleRapport == "Civilite"

#include "exchange/ov/recherche/ContexteRechercheImport.h"
#include "exchange/ov/recherche/ReponseRecherche.h"

#include <QString>

namespace orv {

// The name cut to the five characters of a civility, as the table and its service keep it.
TypeReponseRecherche TrouverOuCreerCivilite(const TContexteRechercheImport& AContexte, const QString& ANom);
// A place of no country; "Lieu" (a kind that counts towns counts it under "Ville").
TypeReponseRecherche TrouverOuCreerLieu(const TContexteRechercheImport& AContexte, const QString& ALibelle);
TypeReponseRecherche TrouverOuCreerProvince(const TContexteRechercheImport& AContexte, const QString& ANom);
// A country by its name; a new one has the text for name and nationality, and a blank code.
TypeReponseRecherche TrouverOuCreerPays(const TContexteRechercheImport& AContexte, const QString& ANom);
// A country by its nationality; a new one as above, counted "Nationalite".
TypeReponseRecherche TrouverOuCreerNationalite(const TContexteRechercheImport& AContexte,
                                               const QString& ANationalite);
// Counted "Parente".
TypeReponseRecherche TrouverOuCreerLienParente(const TContexteRechercheImport& AContexte, const QString& ALibelle);
TypeReponseRecherche TrouverOuCreerProfession(const TContexteRechercheImport& AContexte, const QString& ALibelle);
TypeReponseRecherche TrouverOuCreerSituation(const TContexteRechercheImport& AContexte, const QString& ALibelle);
// The label cut to its 60 characters; counted "Admission".
TypeReponseRecherche TrouverOuCreerModaliteAdmission(const TContexteRechercheImport& AContexte,
                                                     const QString& ALibelle);
TypeReponseRecherche TrouverOuCreerTypologieCours(const TContexteRechercheImport& AContexte, const QString& ANom);
// The weighting of that coefficient, stored as the coefficient times 36,000 to the nearest
// integer (1.5 is 54,000). A coefficient that gives no such integer (negative, too large, not a
// number) answers 0 with the reason.
TypeReponseRecherche TrouverOuCreerPonderation(const TContexteRechercheImport& AContexte, double ACoefficient);
// The name cut to the 30 characters of a site; a new site has the colour of a button's face.
TypeReponseRecherche TrouverOuCreerSite(const TContexteRechercheImport& AContexte, const QString& ANom);

} // namespace orv
