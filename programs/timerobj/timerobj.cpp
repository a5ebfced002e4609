// timerobj: the TIMER object once after 3 s, then every 0.5 s until the
// counter reaches 30; the main program only sleeps meanwhile.
#include "console/keyboard.h"
#include "console/print.h"
#include "process/timer.h"

static TimerObj timer1;
static int32_t counter;

static void A() {
    PRINT("TIMER event triggered");
    ++counter;
}

static void B() {
    PRINTON(".");
    ++counter;
}

static void printfields() {
    COLOR(10, 0);
    PRINT("timer1.enabled =", timer1.enabled);
    PRINT("timer1.interval=", timer1.interval);
    PRINT("timer1.repeated=", timer1.repeated);
    PRINT("timer1.ontimer =", (int32_t)(uintptr_t)timer1.ontimer);
    PRINT();
    COLOR(7, 0);
}

int main() {
    apptitle({"Tarnquil(tm) TIMER Object Workout", 33});
    PRINT();
    COLOR(11, 0);
    PRINT("1. Test one-shot mode; interval = 3000 msecs");
    COLOR(7, 0);
    timerontimer<A>(&timer1);
    timer1.interval = 3000;
    timerenable(1, &timer1);
    printfields();
    do SLEEP(0.1L);
    while (counter < 1);
    PRINT("TIMER .Repeated=false worked!");
    PRINT();

    COLOR(11, 0);
    PRINT("2. Test .Repeated mode; interval = 500 msecs");
    COLOR(7, 0);
    timerontimer<B>(&timer1);
    timer1.interval = 500;
    timer1.repeated = 1;
    timerenable(1, &timer1);
    printfields();
    do SLEEP(0.1L);
    while (counter < 30);
    timerenable(0, &timer1);
    PRINT();
    PRINT("TIMER .Repeated=true worked!");
    PRINT();
    PAUSE();
    return 0;
}
