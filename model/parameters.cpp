// The process-wide settings, holding their compiled-in defaults from start.
#include "model/parameters.h"

ModelParameters model_parameters = kDefaultParameters;
ChartScale chart_scale = kDefaultChartScale;
const PlotFrame plot_frame = {2000, 1000};
RateSet rate_set = {0, 0, 0, 0};
