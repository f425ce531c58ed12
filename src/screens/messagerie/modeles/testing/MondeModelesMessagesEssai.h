/*
 * Holds letter templates and their file bytes in two maps sharing the same numbers, and answers
 * the displays' calls from them. A letter can exist without bytes, which stands for a file that is
 * not registered. Tests add letters with Lettre, and the screens then list, read, store, rename,
 * create or delete them. The calls that change a letter write the journal before looking at their
 * refusal text, so a failed attempt leaves a trace but no change. Fields such as Selection, Filtre
 * and the pick-list answers are set or read directly by the tests.
 */
#pragma once
// For tests: the world of the letter-template and SMS-template displays over templates held in
// memory: each template's record, its letter's bytes (none: its file is not registered), whether
// it was delivered with the program, the selection the display engine keeps, the right, and a
// refusal the next stores answer with; its SMS templates are TModelesSMSEssai's.
//
//   test::TMondeModelesMessagesEssai M;
//   const uint32_t n = M.Lettre("Convocation", G::GIM_Enseignant, CM::CM_Divers, contenu);
//   M.Selection = {n};
//   M.RefusEnregistrement = QStringLiteral("disque plein");   // the stores fail with that reason
//
// Service calls are written in Journal ("Enregistrer:<n>", "Renommer:<n>:<file>", "Supprimer:<n>",
// "Creer:<file>") after the host's entries.

#include "core/serialisation/Stream.h"
#include "mail/courrier/Courrier.h"
#include "screens/messagerie/modeles/MondeModelesMessages.h"
#include "screens/messagerie/modeles/testing/ModelesSMSEssai.h"
#include "screens/testing/EnregistrementOuVideEssai.h"
#include "screens/testing/HoteEcranEssai.h"

#include <map>
#include <optional>
#include <set>

namespace orv::test {

// The SMS layer sits between this class and the host fake, so letters, SMS templates and host
// entries share one Journal.
class TMondeModelesMessagesEssai : public TModelesSMSEssai<THoteEcranEssai<IMondeModelesMessages>>
{
public:
    // Without AContenu the template's file is not registered.
    uint32_t Lettre(const char* ALibelle, TypeGenreIndividuMessage AGenre, TypeCategorieMessage ACategorie,
                    std::optional<QByteArray> AContenu = QByteArray())
    {
        // Leaving AContenu out gives a registered file with empty content; only std::nullopt gives
        // a letter without a file.
        TypeLettreType l;
        l.Libelle = QString::fromUtf8(ALibelle);
        l._GenreDestinataire = EnumEnEntierStocke(AGenre);
        l._Categorie = EnumEnEntierStocke(ACategorie);
        // The flag is set from the content at creation. The FichierPresent and FichierEnregistre
        // methods look in Contenus instead, so they follow later stores.
        l.FichierPresent = AContenu.has_value();
        // The first letter gets 1, which leaves 0 free to mean "none" in LettreTypeDeLibelle.
        Lettres[++Dernier] = l;
        if (AContenu)
            Contenus[Dernier] = *AContenu;
        return Dernier;
    }

    // ---- ILettresTypesAffichees
    bool GestionParEleves() override { return ParEleves; }
    std::vector<uint32_t> NumerosLettresTypes(const TypeGenresIndividuMessage& AGenres,
                                              const TypeCategoriesMessage& ACategories) override
    {
        std::vector<uint32_t> r;
        // A letter must match both sets; an empty set therefore gives no letter. The result is in
        // ascending number order, since the map is sorted by number.
        for (const auto& [n, l] : Lettres)
            if (AGenres.Contient(EntierStockeEnEnum<TypeGenreIndividuMessage>(l._GenreDestinataire))
                && ACategories.Contient(EntierStockeEnEnum<TypeCategorieMessage>(l._Categorie)))
                r.push_back(n);
        return r;
    }
    std::vector<uint32_t> NumerosLettresTypesDuGenre(TypeGenreIndividuMessage AGenre) override
    {
        std::vector<uint32_t> r;
        for (const auto& [n, l] : Lettres)
            if (EntierStockeEnEnum<TypeGenreIndividuMessage>(l._GenreDestinataire) == AGenre)
                r.push_back(n);
        return r;
    }
    bool LettreTypeExiste(uint32_t ANumero) override { return Lettres.count(ANumero) != 0; }
    TypeLettreType LettreType(uint32_t ANumero) override { return EnregistrementOuVide(Lettres, ANumero); }
    bool FichierPresent(uint32_t ANumero) override { return Contenus.count(ANumero) != 0; }

    // ---- IMondeModelesMessages
    bool DroitModeles() override { return Droit; }
    // Letters delivered with the program cannot be modified; those not listed in Livrees can.
    bool LettreTypeModifiable(uint32_t ANumero) override { return Livrees.count(ANumero) == 0; }
    bool FichierEnregistre(uint32_t ANumero) override { return Contenus.count(ANumero) != 0; }
    TContexteRubriques ContexteRubriques() override { return TContexteRubriques{BaseOuverte, {}, {}}; }
    std::vector<uint32_t> LettresTypesSelectionnees() override { return Selection; }
    bool LireLettre(uint32_t ANumero, TCourrier& ACourrier) override
    {
        // Counted before the search, so a read of a letter without a file counts too.
        ++Lectures;
        const auto it = Contenus.find(ANumero);
        if (it == Contenus.end())
            return false;
        // The stored bytes are parsed anew at each read, and the answer is the parser's own:
        // content it rejects gives false, as a missing file does.
        TMemoryStream flux(it->second);
        return ACourrier.LireCourrier(&flux);
    }
    TStatut EnregistrerLettre(uint32_t ANumero, const QByteArray& AContenu) override
    {
        Journal << QStringLiteral("Enregistrer:%1").arg(ANumero);
        // This store has its own refusal text, so a test can make it fail while rename, create and
        // delete still work.
        if (!RefusEnregistrement.isEmpty())
            return TStatut::Echec(RefusEnregistrement);
        // Adds the bytes or replaces those already there, so a letter that had no file becomes
        // registered.
        Contenus[ANumero] = AContenu;
        return TStatut::Succes();
    }
    void SessionModifiee() override { ++SessionsModifiees; }
    void DefinirAffichageCourrier(TFicheAffichageCourrier* AAffichage) override { Affichage = AAffichage; }
    TFicheAffichageCourrier* AffichageCourrier() override { return Affichage; }
    void DefinirListeCourriers(TFicheListeCourriers* AListe) override { ListeCourriersCourante = AListe; }
    TFicheListeCourriers* ListeCourriers() override { return ListeCourriersCourante; }
    QStringList ChoisirFichiersLettres() override { return FichiersChoisis; }
    uint32_t LettreTypeDeLibelle(const QString& ALibelle, int32_t AGenreDestinataire) override
    {
        // If several letters of the kind bear the label, the lowest number wins. The same label
        // under another kind does not match.
        for (const auto& [n, l] : Lettres)
            if (l.Libelle == ALibelle && l._GenreDestinataire == AGenreDestinataire)
                return n;
        return 0;
    }
    TStatut ReenregistrerFichierLettreType(uint32_t ANumero, const QByteArray& AContenu) override
    {
        Journal << QStringLiteral("Reenregistrer:%1").arg(ANumero);
        // Unlike EnregistrerLettre, this store answers RefusService, and it has its own journal
        // word so that tests can tell the two apart.
        if (!RefusService.isEmpty())
            return TStatut::Echec(RefusService);
        Contenus[ANumero] = AContenu;
        return TStatut::Succes();
    }
    std::optional<size_t> ChoisirCategorie(const std::vector<TypeCategorieLettre>& ALignes) override
    {
        CategoriesProposees = ALignes;
        return CategorieChoisie;
    }
    std::vector<TypeLettreTypeARestaurer> LettresTypesARestaurer() override
    {
        std::vector<TypeLettreTypeARestaurer> r;
        // Lists every letter, delivered or not, with or without a file: the two flags let the
        // caller choose which to restore.
        for (const auto& [n, l] : Lettres)
            r.push_back({n, Livrees.count(n) != 0, Contenus.count(n) != 0, NomFichierLettreType(n)});
        return r;
    }
    QString DossierLettresLivrees() override { return DossierLivrees; }

    // The same width for every column, so layouts do not depend on a real catalogue.
    std::optional<int32_t> LargeurCatalogueColonne(const QString&, uint8_t) override { return 140; }
    TCatalogueColonnes* CatalogueListes() override { return Catalogue; }
    TypeGenreResolution ClasseResolution() override { return Classe; }
    int32_t FiltreLettresTypes() override { return Filtre; }
    void DefinirFiltreLettresTypes(int32_t ALigne) override { Filtre = ALigne; }
    void PublierLettresTypesSelectionnees(const std::vector<uint32_t>& ANumeros) override { Selection = ANumeros; }
    QString NomFichierLettreType(uint32_t ANumero) override
    {
        // A name recorded by a rename or a creation comes first. Otherwise the name is derived
        // from the label, "Convocation" giving "Convocation.COU", and it is empty when the letter
        // has no bytes.
        if (const auto it = Fichiers.find(ANumero); it != Fichiers.end())
            return it->second;
        return Contenus.count(ANumero) ? LettreType(ANumero).Libelle + QStringLiteral(".COU") : QString();
    }
    bool NomFichierPris(const QString& ANomFichier) override
    {
        // Compares through NomFichierLettreType, so derived names count as taken as well as
        // recorded ones. The comparison is case-sensitive.
        for (const auto& [n, l] : Lettres)
            if (NomFichierLettreType(n) == ANomFichier)
                return true;
        return false;
    }
    TStatut RenommerFichierLettreType(uint32_t ANumero, const QString& ANomFichier) override
    {
        Journal << QStringLiteral("Renommer:%1:%2").arg(ANumero).arg(ANomFichier);
        if (!RefusService.isEmpty())
            return TStatut::Echec(RefusService);
        // Drops the four characters of the extension, so "Avis.COU" gives the label "Avis". The
        // name must have at least four characters, as chopped requires.
        Lettres[ANumero].Libelle = ANomFichier.chopped(4);
        Fichiers[ANumero] = ANomFichier;
        return TStatut::Succes();
    }
    bool AbsenceRefereLettreType(uint32_t ANumero) override { return Absences.count(ANumero) != 0; }
    TStatut SupprimerLettreType(uint32_t ANumero) override
    {
        Journal << QStringLiteral("Supprimer:%1").arg(ANumero);
        if (!RefusService.isEmpty())
            return TStatut::Echec(RefusService);
        // The references in Absences are left to the caller, which asks AbsenceRefereLettreType
        // first. An entry in Fichiers stays but does not keep the name taken, because
        // NomFichierPris walks Lettres.
        Lettres.erase(ANumero);
        Contenus.erase(ANumero);
        return TStatut::Succes();
    }
    QByteArray ContenuFichierLettreType(uint32_t ANumero) override
    {
        const auto it = Contenus.find(ANumero);
        // Missing and empty files both give empty bytes; FichierEnregistre tells them apart.
        return it == Contenus.end() ? QByteArray() : it->second;
    }
    TStatutOu<uint32_t> CreerLettreType(const TypeLettreType& ALettre, const QString& ANomFichier,
                                        const QByteArray& AContenu) override
    {
        Journal << QStringLiteral("Creer:%1").arg(ANomFichier);
        if (!RefusService.isEmpty())
            return TStatutOu<uint32_t>::Echec(RefusService);
        // Checked before the number is drawn, so a refused creation uses up no number.
        if (NomFichierPris(ANomFichier))
            return TStatutOu<uint32_t>::Echec(QStringLiteral("nom pris"));
        const uint32_t numero = ++Dernier;
        Lettres[numero] = ALettre;
        Contenus[numero] = AContenu;
        // The name is recorded as given because it may differ from the label followed by the
        // extension.
        Fichiers[numero] = ANomFichier;
        return numero;
    }

    std::map<uint32_t, TypeLettreType> Lettres;
    // A number present here means that the letter's file is registered, even if its bytes are
    // empty.
    std::map<uint32_t, QByteArray> Contenus;
    // A template's file name when it is not its label followed by ".COU".
    std::map<uint32_t, QString> Fichiers;
    // Numbers of the letters delivered with the program, filled by the test.
    std::set<uint32_t> Livrees;
    // Written by the test to prepare a selection and by PublierLettresTypesSelectionnees when a
    // list publishes its own.
    std::vector<uint32_t> Selection;
    // Separate from DernierSMS, so letter 1 and SMS template 1 can both exist.
    uint32_t Dernier = 0;
    bool ParEleves = true;
    bool Droit = true;
    QString RefusEnregistrement;
    // The refusal of the other service calls (rename, delete, create).
    QString RefusService;
    // Letters an absence refers to; the SMS templates have their own set, AbsencesSMS.
    std::set<uint32_t> Absences;
    int32_t Filtre = 0;
    TFicheAffichageCourrier* Affichage = nullptr;
    TFicheListeCourriers* ListeCourriersCourante = nullptr;
    // The column catalogue the lists read (none by default) and its screen-size class.
    TCatalogueColonnes* Catalogue = nullptr;
    TypeGenreResolution Classe{};
    QString DossierLivrees;
    // The rows the category pick-list offered, and the row the user picks (none: cancelled).
    std::vector<TypeCategorieLettre> CategoriesProposees;
    std::optional<size_t> CategorieChoisie;
    // The files the import dialog answers.
    QStringList FichiersChoisis;
    // Number of LireLettre calls, which lets a test check that a letter was or was not read again.
    int32_t Lectures = 0;
    int32_t SessionsModifiees = 0;
};

} // namespace orv::test
