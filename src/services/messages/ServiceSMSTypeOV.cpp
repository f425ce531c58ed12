/*
 * Keeps the SMS templates: the setters pass a small change to Ecrire, which reads the record,
 * applies the change and writes it back. Creation fills a fresh record without going through
 * Ecrire. Deletion runs in a transaction that checks the template, sets to 0 the references held
 * by sent SMS and absences, then destroys the record. Those references are changed through the
 * services that own them, found in the same service list.
 */
#include "services/messages/ServiceSMSTypeOV.h"

#include "data/acces/ServicesAbsences.h"
#include "data/reseau/ProxyServiceInvocable.h"
#include "domain/eleves/AbsenceEleve.h"
#include "domain/messages/SMSEnvoye.h"
#include "domain/messages/SMSType.h"
#include "services/ressources/ServicesVoisins.h"
#include "timetable/base/BaseXiOV.h"

namespace orv {

void TServiceSMSTypeOV::DefinirProxies()
{
    EnregistrerProxy(IServiceSMSTypeOV::IID, CreerPartage<TProxyServiceLocal>(), VisibiliteServicesDonnees);
}

// The path shared by the setters. AChanger runs once, before this returns, so the lambdas may
// capture the caller's parameters by reference.
void TServiceSMSTypeOV::Ecrire(uint32_t ANumero, bool AVerifierModifiable,
                               const std::function<void(TypeSMSType&)>& AChanger)
{
    TXiSMSTypeOV* modeles = FBaseXiOV->XiSMSType();
    // The check comes before the read and the change, so a refused template is left untouched.
    if (AVerifierModifiable)
        VerifierModifiable(modeles, ANumero);
    TypeSMSType s = modeles->Get(ANumero);
    AChanger(s);
    // The whole record is written back, including the fields that AChanger left alone.
    modeles->ModifierCS(ANumero, s);
}

void TServiceSMSTypeOV::Creer(TypeOrigineCreationSMSType AOrigine, TypeGenreIndividuMessage AGenreDestinataire,
                              TypeCategorieMessage ACategorie, const QString& ALibelle, const QString& ATexte,
                              const TypeOptionsVisibiliteMessage& AOptionsVisibilite, uint32_t& ANumeroCree)
{
    TXiSMSTypeOV* modeles = FBaseXiOV->XiSMSType();
    TypeSMSType s;
    // The table prepares the record before the fields are filled. ProposeParDefaut is not a
    // parameter here and keeps what this call gives it.
    modeles->InitialiserArticle(s);
    s._OrigineCreation = EnumEnEntierStocke(AOrigine);
    s._GenreDestinataire = EnumEnEntierStocke(AGenreDestinataire);
    s._Categorie = EnumEnEntierStocke(ACategorie);
    s.Libelle = ALibelle;
    s.Texte = ATexte;
    // The set of user products is replaced by this single product; Modifier does the same.
    s.ProduitsUtilisateurs = TypeProduitsMessage{TypeProduitMessage::PSX_OV};
    // The set of options is stored as a number, so it has to be converted on each write.
    s._OptionsVisibilite = TMethodesEnsembleOptionVisibiliteMessage::EnsembleEnCardinal(AOptionsVisibilite);
    ANumeroCree = modeles->CreerCS(s);
}

void TServiceSMSTypeOV::Modifier(uint32_t ANumeroSMSType, TypeOrigineCreationSMSType AOrigine,
                                 TypeGenreIndividuMessage AGenreDestinataire, TypeCategorieMessage ACategorie,
                                 const QString& ALibelle, const QString& ATexte, bool AProposeParDefaut,
                                 const TypeOptionsVisibiliteMessage& AOptionsVisibilite)
{
    // One read and one write for all the fields: either the check refuses them together or they
    // are stored together.
    Ecrire(ANumeroSMSType, true, [&](TypeSMSType& s) {
        s._OrigineCreation = EnumEnEntierStocke(AOrigine);
        s._GenreDestinataire = EnumEnEntierStocke(AGenreDestinataire);
        s._Categorie = EnumEnEntierStocke(ACategorie);
        s.Libelle = ALibelle;
        s.Texte = ATexte;
        s.ProposeParDefaut = AProposeParDefaut;
        s.ProduitsUtilisateurs = TypeProduitsMessage{TypeProduitMessage::PSX_OV};
        s._OptionsVisibilite = TMethodesEnsembleOptionVisibiliteMessage::EnsembleEnCardinal(AOptionsVisibilite);
    });
}

void TServiceSMSTypeOV::ModifierGenreDestinataire(uint32_t ANumeroSMSType, TypeGenreIndividuMessage AGenre)
{
    Ecrire(ANumeroSMSType, true, [&](TypeSMSType& s) { s._GenreDestinataire = EnumEnEntierStocke(AGenre); });
}

void TServiceSMSTypeOV::ModifierCategorie(uint32_t ANumeroSMSType, TypeCategorieMessage ACategorie)
{
    Ecrire(ANumeroSMSType, true, [&](TypeSMSType& s) { s._Categorie = EnumEnEntierStocke(ACategorie); });
}

void TServiceSMSTypeOV::ModifierLibelle(uint32_t ANumeroSMSType, const QString& ALibelle)
{
    Ecrire(ANumeroSMSType, true, [&](TypeSMSType& s) { s.Libelle = ALibelle; });
}

void TServiceSMSTypeOV::ModifierTexte(uint32_t ANumeroSMSType, const QString& ATexte)
{
    // The one setter that passes false: the text of a protected template can still be changed,
    // while its label, category and other settings are refused.
    Ecrire(ANumeroSMSType, false, [&](TypeSMSType& s) { s.Texte = ATexte; });
}

void TServiceSMSTypeOV::ModifierProposeParDefaut(uint32_t ANumeroSMSType, bool AProposeParDefaut)
{
    Ecrire(ANumeroSMSType, true, [&](TypeSMSType& s) { s.ProposeParDefaut = AProposeParDefaut; });
}

IPtr<IResultat> TServiceSMSTypeOV::ModifierProposeParDefautTableau(const TNumeros& ATableauSMSTypes,
                                                                   bool AProposeParDefaut,
                                                                   TypeOptionOperationTableau AOption)
{
    // The false means a modification, not a deletion. The protection check is made for each
    // template inside ModifierProposeParDefaut.
    return Tableau(FBaseXiOV->XiSMSType(), ATableauSMSTypes, false, AOption,
                   [&](uint32_t n) { ModifierProposeParDefaut(n, AProposeParDefaut); });
}

// Works in two halves, sent SMS then absences. Each collects the numbers concerned before changing
// anything, so no record is modified while its table is being searched. It must run while the
// template still exists, inside the transaction opened by Supprimer.
void TServiceSMSTypeOV::NettoyerReferences(uint32_t ANumeroSMSType)
{
    std::vector<uint32_t> envoyes;
    TXiSMSEnvoyeOV* archive = FBaseXiOV->XiSMSEnvoye();
    for (uint32_t n : archive->NumerosArticles())
        if (archive->Get(n).NumeroSMSType == ANumeroSMSType)
            envoyes.push_back(n);
    // Without a match the service is not even looked up; if the list does not hold it, this half
    // is skipped.
    if (!envoyes.empty())
        if (IPtr<IServiceSMSEnvoyeOV> s = ServiceRecense<IServiceSMSEnvoyeOV>(FListeProxies))
            (void)s->ModifierSMSTypeTableau(envoyes, 0, Continuer);

    std::vector<uint32_t> pourEleve, pourResponsable;
    TXiAbsenceEleve* absences = FBaseXiOV->XiAbsenceEleve();
    for (uint32_t n : absences->NumerosArticles()) {
        const TypeAbsenceEleve a = absences->Get(n);
        // Two separate tests, not an else: an absence can name the same template for the pupil and
        // for the person responsible, and then goes into both lists.
        if (a.NumeroSMSTypeEleve == ANumeroSMSType)
            pourEleve.push_back(n);
        if (a.NumeroSMSTypeResponsable == ANumeroSMSType)
            pourResponsable.push_back(n);
    }
    // The return leaves only this method; Supprimer goes on to destroy the template.
    if (pourEleve.empty() && pourResponsable.empty())
        return;
    if (IPtr<IServiceAbsenceEleve> s = ServiceRecense<IServiceAbsenceEleve>(FListeProxies)) {
        if (!pourEleve.empty())
            (void)s->ModifierSMSTypeEleveTableau(pourEleve, 0, Continuer);
        if (!pourResponsable.empty())
            (void)s->ModifierSMSTypeResponsableTableau(pourResponsable, 0, Continuer);
    }
}

void TServiceSMSTypeOV::Supprimer(uint32_t ANumeroSMSType)
{
    EnTransaction([&] {
        TXiSMSTypeOV* modeles = FBaseXiOV->XiSMSType();
        // Comes before the clean-up, so that a protected template is refused before any SMS or
        // absence is touched.
        VerifierSupprimable(modeles, ANumeroSMSType);
        NettoyerReferences(ANumeroSMSType);
        // Last, once the references are cleared, so that they are not left pointing at a destroyed
        // number.
        modeles->DetruireCS(ANumeroSMSType);
    });
}

} // namespace orv
