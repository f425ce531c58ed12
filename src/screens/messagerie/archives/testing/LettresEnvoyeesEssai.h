#pragma once
// Test helper: the sent letters, students' classes and people's names a test sets, answering
// what the archive of sent letters reads of the base.
//
//   TLettresEnvoyeesEssai base;
//   base.Classes[1] = {{10, "3A"}};
//   const uint32_t n = base.Lettre(TypeGenreIndividuMessage::GIM_Etudiant, 1, "Alice", 100);
//
// TLettresEnvoyeesEssaiDe<IMonde> answers the same over a world that derives from
// ILettresEnvoyeesAffichees.

#include "screens/messagerie/archives/LettresEnvoyeesAffichees.h"
#include "screens/testing/EnregistrementOuVideEssai.h"

#include <map>
#include <set>

namespace orv::test {

template <class TBase = ILettresEnvoyeesAffichees>
class TLettresEnvoyeesEssaiDe : public TBase
{
public:
    using G = TypeGenreIndividuMessage;

    uint32_t Lettre(G AGenre, uint32_t ADestinataire, const char* ANom, double ADate, const char* AModele = "Convocation")
    {
        TypeLettreEnvoyee l;
        l._GenreDestinataire = EnumEnEntierStocke(AGenre);
        l.NumeroDestinataire = ADestinataire;
        l.NomDestinataire = QString::fromUtf8(ANom);
        l.DateEnvoi = ADate;
        l.LibelleLettreType = QString::fromUtf8(AModele);
        l._Categorie = EnumEnEntierStocke(TypeCategorieMessage::CM_Divers);
        l.Ident = ++Dernier;
        l.NumeroFichierExterne = 1000 + Dernier;
        Lettres[Dernier] = l;
        return Dernier;
    }

    std::vector<uint32_t> NumerosLettresEnvoyeesEntreDeuxDates(G AGenre, double ADebut, double AFin) override
    {
        std::vector<uint32_t> r;
        for (const auto& [n, l] : Lettres)
            if (l._GenreDestinataire == EnumEnEntierStocke(AGenre) && l.DateEnvoi >= ADebut && l.DateEnvoi <= AFin)
                r.push_back(n);
        return r;
    }
    std::vector<uint32_t> NumerosLettresEnvoyees(G AGenre) override { return NumerosLettresEnvoyeesEntreDeuxDates(AGenre, -1e9, 1e9); }
    bool LettreEnvoyeeExiste(uint32_t ANumero) override { return Lettres.count(ANumero) != 0; }
    TypeLettreEnvoyee LettreEnvoyee(uint32_t ANumero) override { return EnregistrementOuVide(Lettres, ANumero); }
    bool ArchiveEnregistree(uint32_t ANumero) override { return LettreEnvoyeeExiste(ANumero) && NonEnregistrees.count(ANumero) == 0; }
    bool FichierLettreTypePresent(uint32_t ANumero) override
    {
        return LettreEnvoyeeExiste(ANumero) && SansModele.count(ANumero) == 0;
    }
    QString LibelleLettreType(uint32_t ANumero) override { return LettreEnvoyee(ANumero).LibelleLettreType; }
    QString CategorieLettreEnvoyee(uint32_t) override { return QStringLiteral("Divers"); }
    std::vector<TypeClasseDeLEleve> ClassesDeLEleve(uint32_t ANumeroEleve) override
    {
        const auto it = Classes.find(ANumeroEleve);
        return it == Classes.end() ? std::vector<TypeClasseDeLEleve>() : it->second;
    }
    bool PersonneExiste(G AGenre, uint32_t ANumero) override { return Noms.count({AGenre, ANumero}) != 0; }
    QString NomPersonne(G AGenre, uint32_t ANumero) override
    {
        const auto it = Noms.find({AGenre, ANumero});
        return it == Noms.end() ? QString() : it->second;
    }

    // Two students with their names: Alice (1) in 3A (10) and in the Latin group (20), Bruno (2) in 3B (30).
    void AjouterAliceEtBruno()
    {
        Classes[1] = {{10, QStringLiteral("3A")}, {20, QStringLiteral("Latin")}};
        Classes[2] = {{30, QStringLiteral("3B")}};
        Noms[{G::GIM_Etudiant, 1}] = QStringLiteral("ALICE Anne");
        Noms[{G::GIM_Etudiant, 2}] = QStringLiteral("BRUNO Paul");
    }

    std::map<uint32_t, TypeLettreEnvoyee> Lettres;
    std::map<uint32_t, std::vector<TypeClasseDeLEleve>> Classes;
    std::map<std::pair<G, uint32_t>, QString> Noms;
    // Letters whose archive is not registered, letters whose template's file is gone.
    std::set<uint32_t> NonEnregistrees;
    std::set<uint32_t> SansModele;
    uint32_t Dernier = 0;
};

using TLettresEnvoyeesEssai = TLettresEnvoyeesEssaiDe<>;

} // namespace orv::test
