/*
 * Turns a dictionary of absences and their templates into the recipients of a mail merge. Init
 * comes before RemplirDonnees, which hands each filter's absences and templates to a source entry;
 * ConstruireListeDestinataires later reads them back from that entry for one filter. There the
 * absences are grouped by recipient, template and student, sorted, and turned into recipients that
 * each carry a template and a context. RemplirDonnees reads the medium and the list kind when it
 * runs, so both must be set beforehand.
 */
#include "mail/publipostage/absences/internal/ArticleDeTable.h"
#include "mail/publipostage/absences/InfosPublipostageOVAbsences.h"

#include "domain/eleves/AbsenceEleve.h"
#include "domain/eleves/Eleve.h"
#include "domain/messages/LettreType.h"
#include "domain/messages/SMSType.h"
#include "mail/donnees/DonneesPublipostage.h"
#include "mail/publipostage/ContextePublipostage.h"
#include "mail/publipostage/DestinatairesPersonnes.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/tables/Responsable.h"

#include <algorithm>
#include <map>
#include <tuple>
#include <utility>
#include <vector>

namespace orv {

namespace {

using G = TypeGenreIndividuMessage;

using absences::Article;

// Who a message goes to, with which template, about which student (0 for the student himself).
struct TypeClePublipostageAbsences
{
    uint32_t destinataire = 0;
    uint32_t modele = 0;
    // 0 marks a message to the student himself; a parent's key holds the student's number. With
    // template 3, student 7 gives {7, 3, 0} and parent 7 of student 12 gives {7, 3, 12}, so equal
    // numbers from the two tables stay in separate groups. A parent of students 12 and 15 likewise
    // gets one group per child.
    uint32_t filiation = 0;
    friend bool operator<(const TypeClePublipostageAbsences& A, const TypeClePublipostageAbsences& B)
    {
        return std::tie(A.destinataire, A.modele, A.filiation) < std::tie(B.destinataire, B.modele, B.filiation);
    }
};

struct TypePublipostageAbsences
{
    bool estEtudiant = false;
    uint32_t rangDestinataire = 0;
    TypeClePublipostageAbsences clePublipostage;
    std::vector<uint32_t> listeAbsences;
};

} // namespace

TInfosPublipostageOVAbsences::TInfosPublipostageOVAbsences(TBaseXiOV* ABase, ISourceDonneesPublipostage* ASource)
    : TInfosPublipostageOV(ABase), FSource(ASource)
{
}

TInfosPublipostageOVAbsences::~TInfosPublipostageOVAbsences() = default;

void TInfosPublipostageOVAbsences::Init(TDictionnaireAbsences ADictionnaire)
{
    FPublipostageAbsences = std::move(ADictionnaire);
}

void TInfosPublipostageOVAbsences::InitialiserOptions()
{
    SetMultiTypeDestinataire(false);
    SetChoixModelesIndirect(true);
    SetChoixDestinataireDirect(false);
}

void TInfosPublipostageOVAbsences::CreerDonnees()
{
    // Without a source nothing is set here, and RemplirDonnees still goes on to build its entry.
    if (FSource)
        SetDonnees(TDonneesPublipostageAbsences::Creer(*FSource, FGenreListeAbsences, false));
}

void TInfosPublipostageOVAbsences::RemplirDonnees()
{
    InitialiserOptions();
    if (FChoixFiltresDestinatairesAbsences)
        CreerDonnees();
    auto entree = FairePossede<TInfosPublipostageAffichageOV>(FGenreListeAbsences, MediaMessage());
    entree->SetFiltre({});
    // The optional is empty until Init has run, and then no entry is added. An empty dictionary is
    // a different case: it still goes through the steps below, with an empty filter set.
    if (FPublipostageAbsences) {
        EnsFiltrageAffichage filtres;
        for (const auto& [filtre, modeles] : *FPublipostageAbsences) {
            filtres.Inclure(filtre);
            std::vector<uint32_t> numeros;
            numeros.reserve(modeles.size());
            for (const auto& m : modeles)
                numeros.push_back(m.first);
            entree->SetDonneesPourFiltreAffichage(filtre, numeros);
            // The filter keeps the whole template map beside the numbers it displays, because
            // ConstruireListeDestinataires needs the templates. The map is copied, so the
            // dictionary stays intact if RemplirDonnees runs again.
            entree->SetDataPourFiltreAffichage(filtre, FairePossede<TDonneesModelesAbsences>(modeles));
        }
        entree->SetFiltre(filtres);
        AjouterCategoriesGenresDestinataires({G::GIM_Etudiant, G::GIM_Parent}, {TypeCategorieMessage::CM_Absence});
        // The entry joins the sources only when it reports that it was filled; ownership passes on
        // with the move.
        if (entree->RemplirDonnees())
            AjouterAffichageSource(std::move(entree));
    }
}

int TInfosPublipostageOVAbsences::ConstruireListeDestinataires(int AIndex, TypeFiltrageAffichage AFiltre)
{
    TInfosPublipostageOV::ConstruireListeDestinataires(AIndex, AFiltre);
    // Reset on each build, so the flag speaks of this filter alone. A filter without data returns
    // 0 with the flag false; one whose template map is empty returns 0 with the flag true.
    FSansArticleMessageReference = false;
    TInfosPublipostageAffichage* entree = TInfosPublipostage::AffichageSource(AIndex);
    const auto* donnees = entree ? dynamic_cast<const TDonneesModelesAbsences*>(entree->GetDataPourFiltreAffichage(AFiltre))
                                 : nullptr;
    if (!donnees)
        return 0;
    if (donnees->Modeles.empty()) {
        FSansArticleMessageReference = true;
        return 0;
    }
    TBaseXiOV& base = *Base();
    const TypeMediaMessage media = MediaMessage();

    // Grouping: one key per recipient, template and student, its absences in the order met.
    std::map<TypeClePublipostageAbsences, std::vector<uint32_t>> groupes;
    for (const auto& [absence, modeles] : donnees->Modeles) {
        const TypeAbsenceEleve* a = Article<TypeAbsenceEleve>(base.XiAbsenceEleve(), absence);
        // An absence that is not found, or whose student is not found, yields no message for
        // anyone.
        if (!a || !Article<TypeEleve>(base.XiEleve(), a->NumeroEleve))
            continue;
        const uint32_t eleve = a->NumeroEleve;
        if (modeles.modeleEtudiant != 0 && EleveAccepteMessagesAbsence(base, eleve, media))
            groupes[{eleve, modeles.modeleEtudiant, 0}].push_back(absence);
        if (modeles.modeleParents == 0)
            continue;
        // Each accepting parent has its own group, so two accepting parents of one student receive
        // separate messages.
        for (uint32_t parent : ResponsablesDeLEleve(base, eleve))
            if (ResponsableAccepteMessagesAbsence(base, parent, media))
                groupes[{parent, modeles.modeleParents, eleve}].push_back(absence);
    }

    // Ordering: students before parents, each kind in name order.
    std::vector<TypePublipostageAbsences> messages;
    for (auto& [cle, absences] : groupes) {
        if (absences.empty())
            continue;
        TypePublipostageAbsences m;
        m.estEtudiant = cle.filiation == 0;
        m.clePublipostage = cle;
        m.listeAbsences = std::move(absences);
        // A temporary recipient is built just to ask for its display rank; the recipients of the
        // list are created after the sort.
        if (m.estEtudiant)
            m.rangDestinataire = TDestinataireEtudiant(this, cle.destinataire).RangAffichage();
        else
            m.rangDestinataire = TDestinataireResponsable(this, cle.destinataire).RangAffichage();
        messages.push_back(std::move(m));
    }
    // The flag is negated because false sorts before true, which puts students first. Equal ranks
    // keep the key order of the map, so the messages of one recipient follow template number, then
    // student number.
    std::stable_sort(messages.begin(), messages.end(), [](const TypePublipostageAbsences& A, const TypePublipostageAbsences& B) {
        return std::make_tuple(!A.estEtudiant, A.rangDestinataire) < std::make_tuple(!B.estEtudiant, B.rangDestinataire);
    });

    for (const TypePublipostageAbsences& m : messages) {
        const G genre = m.estEtudiant ? G::GIM_Etudiant : G::GIM_Parent;
        const uint32_t modele = m.clePublipostage.modele;
        if (media == TypeMediaMessage::MM_Lettre) {
            if (const TypeLettreType* l = Article<TypeLettreType>(base.XiLettreType(), modele))
                SetCategorieMessageChoisie(genre, base.XiLettreType()->Categorie(*l));
        } else if (const TypeSMSType* s = Article<TypeSMSType>(base.XiSMSType(), modele)) {
            SetCategorieMessageChoisie(genre, base.XiSMSType()->Categorie(*s));
        }
        // Each inner list becomes one recipient entry with its own context. For absences 12 and 15
        // a letter gives {12, 15}, hence one entry, while an SMS gives {12} and {15}, hence two.
        std::vector<std::vector<uint32_t>> parMessage;
        if (media == TypeMediaMessage::MM_Lettre)
            parMessage.push_back(m.listeAbsences);
        else
            for (uint32_t a : m.listeAbsences)
                parMessage.push_back({a});
        for (const std::vector<uint32_t>& absences : parMessage) {
            auto* contexte = CreerContexte<TContextePublipostageAbsence>();
            contexte->AddAbsences(absences);
            TDestinataire* d = nullptr;
            if (m.estEtudiant)
                d = AjouterDestinataire(FairePossede<TDestinataireEtudiant>(this, m.clePublipostage.destinataire));
            else
                d = TDestinataireResponsable::Creer(*this, m.clePublipostage.destinataire, m.clePublipostage.filiation);
            d->SetNumeroSupportType(modele);
            d->AjouterContexte(contexte);
        }
    }
    return NombreDestinataires();
}

} // namespace orv
