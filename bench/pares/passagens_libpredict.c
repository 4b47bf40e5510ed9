/* Every pass of each set of a file over a span, by libpredict's AOS/LOS
 * search alone (predict_next_aos, then predict_next_los from it): no TCA, no
 * verdict, no track. Built by prepara.sh against the libpredict it builds
 * outside the tree; compara.py times it beside downlink-calc --passes.
 *
 *   passagens_libpredict FILE LAT LON M START HOURS
 *
 * FILE holds three-line sets (name, line 1, line 2); LAT and LON in degrees,
 * M the station's height in metres, START as 2024-04-09T12:00:00Z. libpredict
 * does not search a geosynchronous set or one that never rises at the
 * station's latitude: those count no pass. Prints the sets and passes found.
 */
#define _GNU_SOURCE
#include <math.h>
#include <predict/predict.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>

static double julianaDe(const char *instante)
{
    struct tm data;
    memset(&data, 0, sizeof data);
    if (!strptime(instante, "%Y-%m-%dT%H:%M:%SZ", &data)) {
        fprintf(stderr, "bad instant: %s\n", instante);
        exit(2);
    }
    return predict_to_julian(timegm(&data));
}

/* A LOS before its AOS would have the search stand still: stop there. */
static int passagensDe(const predict_observer_t *estacao, const predict_orbital_elements_t *elementos, double inicio,
                       double fim)
{
    if (!predict_aos_happens(elementos, estacao->latitude) || predict_is_geosynchronous(elementos))
        return 0;
    int passagens = 0;
    for (double instante = inicio;;) {
        const struct predict_observation aos = predict_next_aos(estacao, elementos, instante);
        if (aos.time >= fim)
            return passagens;
        const struct predict_observation los = predict_next_los(estacao, elementos, aos.time);
        if (los.time <= instante)
            return passagens;
        ++passagens;
        instante = los.time;
    }
}

static void semFimDeLinha(char *linha)
{
    linha[strcspn(linha, "\r\n")] = '\0';
}

int main(int argc, char *argv[])
{
    if (argc != 7) {
        fprintf(stderr, "usage: %s FILE LAT LON M START HOURS\n", argv[0]);
        return 2;
    }
    FILE *arquivo = fopen(argv[1], "r");
    if (!arquivo) {
        perror(argv[1]);
        return 1;
    }
    const double graus = M_PI / 180.0;
    predict_observer_t *estacao =
        predict_create_observer("estacao", atof(argv[2]) * graus, atof(argv[3]) * graus, atof(argv[4]));
    const double inicio = julianaDe(argv[5]);
    const double fim = inicio + atof(argv[6]) / 24.0;
    char nome[256], l1[256], l2[256];
    int conjuntos = 0, passagens = 0;
    while (fgets(nome, sizeof nome, arquivo) && fgets(l1, sizeof l1, arquivo) && fgets(l2, sizeof l2, arquivo)) {
        semFimDeLinha(l1);
        semFimDeLinha(l2);
        predict_orbital_elements_t *elementos = predict_parse_tle(l1, l2);
        if (!elementos) {
            fprintf(stderr, "bad set: %s", nome);
            return 1;
        }
        passagens += passagensDe(estacao, elementos, inicio, fim);
        ++conjuntos;
        predict_destroy_orbital_elements(elementos);
    }
    fclose(arquivo);
    predict_destroy_observer(estacao);
    printf("libpredict, %d sets: %d passes\n", conjuntos, passagens);
    return 0;
}
